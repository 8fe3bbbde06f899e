// The largest sweep a run allows: Si with all four dopant rows as in default parameter set 4,
// 10 K to 1000 K by 0.1 K (9,900 temperatures by accumulation).
#pragma once

#include "engine/sweep.h"

namespace quibrel::bench {

inline RunParameters largestSweep() {
    RunParameters p;
    p.tStart = 10;
    p.tEnd = 1000;
    p.tStep = 0.1;
    p.dEd1 = 39;
    p.nd1 = 2e15;
    p.dEd2 = 100;
    p.nd2 = 2e15;
    p.dEa1 = 45;
    p.na1 = 1e15;
    p.dEa2 = 100;
    p.na2 = 1e15;
    return p;
}

// Takes every row and keeps nothing but a sum, so the sweep cannot be optimised away.
struct NullObserver final : RunObserver {
    double sink = 0;
    void sweepStarted(int) override {}
    void temperatureStarted(int) override {}
    void exponentOverflow(int) override {}
    void rowReady(int, const ResultRow& row) override { sink += row.fermiLevelEv; }
    void sweepFinished() override {}
};

// One sweep of the engine alone, with the largest sweep's constants; gives the observer's sum.
inline double sweepLargestOnce(Statistics statistics = Statistics::Boltzmann) {
    NullObserver observer;
    runSweep({largestSweep(), {materialConstantsFor(kSilicon), statistics}}, observer);
    return observer.sink;
}

} // namespace quibrel::bench
