#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/fermi_solver.h"
#include "engine/sweep.h"
#include "engine/vector_state.h"
#include "tests/support/vector_state_probe.h"

namespace quibrel {
namespace {

using testing::canProbeVectorState;
using testing::dirtyUpperVectorState;
using testing::upperVectorStateInUse;

TEST(VectorState, ClearingLeavesTheUpperHalvesUnused) {
    if (!canProbeVectorState()) {
        GTEST_SKIP() << "this processor cannot report its AVX state";
    }
    dirtyUpperVectorState();
    ASSERT_TRUE(upperVectorStateInUse());
    clearUpperVectorState();
    EXPECT_FALSE(upperVectorStateInUse());
}

// Notes at every event whether the state was in use, then leaves it in use, as an observer
// that paints may. Control comes back to the engine dirty after every event.
struct DirtyingObserver final : RunObserver {
    std::vector<bool> inUse;
    void note() {
        inUse.push_back(upperVectorStateInUse());
        dirtyUpperVectorState();
    }
    void sweepStarted(int) override { note(); }
    void temperatureStarted(int) override { note(); }
    void exponentOverflow(int) override { note(); }
    void rowReady(int, const ResultRow&) override { note(); }
    void sweepFinished() override { note(); }
};

// The engine cannot be watched inside its loops, but it runs only between the events: when
// every event finds the state clean although the caller and every earlier event left it in
// use, the engine cleared it on entry and after each event, and nothing in between used it.
// Several batches of temperatures, so solving resumes after events too; both solvers.
TEST(VectorState, TheSweepRunsCleanWhateverTheObserverLeaves) {
    if (!canProbeVectorState()) {
        GTEST_SKIP() << "this processor cannot report its AVX state";
    }
    for (const Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
        RunParameters p{.tStart = 10, .tEnd = 300, .tStep = 1, .dEd1 = 45, .nd1 = 1e20};
        DirtyingObserver observer;
        dirtyUpperVectorState();
        runSweep({p, {materialConstantsFor(kSilicon), statistics}}, observer);
        ASSERT_EQ(observer.inUse.size(), 1 + 2 * 291 + 1);
        EXPECT_EQ(std::count(observer.inUse.begin(), observer.inUse.end(), true), 0)
            << (statistics == Statistics::FermiDirac ? "Fermi-Dirac" : "Boltzmann");
    }
}

} // namespace
} // namespace quibrel
