// Every row of an engine sweep, in sweep order: what the tests of the layers above the engine
// start from.
#pragma once

#include <vector>

#include "engine/sweep.h"

namespace quibrel::testing {

inline std::vector<ResultRow> sweepRows(const RunSettings& settings) {
    struct Collector final : RunObserver {
        std::vector<ResultRow> rows;
        void sweepStarted(int) override {}
        void temperatureStarted(int) override {}
        void exponentOverflow(int) override {}
        void rowReady(int, const ResultRow& row) override { rows.push_back(row); }
        void sweepFinished() override {}
    } collector;
    runSweep(settings, collector);
    return collector.rows;
}

inline std::vector<ResultRow> sweepRows(const RunParameters& parameters,
                                        const MaterialConstants& material,
                                        Statistics statistics = Statistics::Boltzmann) {
    return sweepRows({parameters, {material, statistics}});
}

} // namespace quibrel::testing
