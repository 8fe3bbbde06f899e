// The shelf of finished runs: what show, keep, clear and reset change, the limit of five kept
// runs with the oldest dropped, the looks freed and taken again, and the fits compared.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "commands/run_shelf.h"

namespace quibrel {
namespace {

FinishedSweep sweepWith(double donors) {
    RunParameters p{.dEd1 = 45, .nd1 = donors, .material = kSilicon};
    FinishedSweep sweep{{p, {}}, {{300, 1.1, 0.9, donors, 1e5}}, {}};
    sweep.analysis.netDoping = donors;
    return sweep;
}

std::vector<std::string> labels(const RunShelf& shelf) {
    std::vector<std::string> names;
    for (const KeptRun& run : shelf.kept()) {
        names.push_back(run.label);
    }
    return names;
}

struct Recorder final : RunShelfObserver {
    std::vector<std::string> seen;
    void shelfChanged(const RunShelf& shelf, const ShelfChange& change) override {
        seen.push_back(std::string(change.shown ? "shown " : "") + (change.kept ? "kept " : "") +
                       (change.dropped ? "dropped " : "") + std::to_string(shelf.kept().size()));
    }
};

TEST(RunShelf, EachCallSaysWhatItChangedAndTellsEveryObserverInOrder) {
    RunShelf shelf;
    Recorder first;
    Recorder second;
    shelf.watch(first);
    shelf.watch(second);

    EXPECT_FALSE(shelf.keep().kept) << "nothing on show: nothing to keep";
    EXPECT_FALSE(shelf.reset().shown);
    EXPECT_FALSE(shelf.clear().kept);
    EXPECT_TRUE(first.seen.empty()) << "a call that changes nothing tells no one";

    EXPECT_TRUE(shelf.show(sweepWith(1e15)).shown);
    ASSERT_NE(shelf.shown(), nullptr);
    EXPECT_EQ(shelf.shown()->rows.front().electrons, 1e15);
    const ShelfChange kept = shelf.keep();
    EXPECT_TRUE(kept.kept);
    EXPECT_FALSE(kept.shown);
    EXPECT_TRUE(shelf.reset().shown);
    EXPECT_EQ(shelf.shown(), nullptr);
    ASSERT_EQ(shelf.kept().size(), 1u) << "a run kept outlives the run on show";
    EXPECT_EQ(shelf.kept().front().sweep->rows.front().electrons, 1e15);
    EXPECT_EQ(shelf.kept().front().label, "Si ND1=1E15 ⊿ED1=45");
    EXPECT_TRUE(shelf.clear().kept);
    EXPECT_TRUE(shelf.kept().empty());

    const std::vector<std::string> expected{"shown 0", "kept 1", "shown 1", "kept 0"};
    EXPECT_EQ(first.seen, expected);
    EXPECT_EQ(second.seen, expected);
}

TEST(RunShelf, TheSixthKeepDropsTheFirstAndTheNewestTakesItsLook) {
    RunShelf shelf;
    for (int i = 1; i <= 5; ++i) {
        shelf.show(sweepWith(i * 1e15));
        EXPECT_FALSE(shelf.keep().dropped);
    }
    std::vector<int> slots;
    for (const KeptRun& run : shelf.kept()) {
        slots.push_back(run.slot);
    }
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4}));

    shelf.show(sweepWith(6e15));
    const ShelfChange sixth = shelf.keep();
    EXPECT_TRUE(sixth.kept);
    EXPECT_TRUE(sixth.dropped);
    EXPECT_EQ(shelf.kept().size(), RunShelf::kLimit);
    EXPECT_EQ(labels(shelf), (std::vector<std::string>{"Si ND1=2E15 ⊿ED1=45", "Si ND1=3E15 ⊿ED1=45",
                                                       "Si ND1=4E15 ⊿ED1=45", "Si ND1=5E15 ⊿ED1=45",
                                                       "Si ND1=6E15 ⊿ED1=45"}));
    EXPECT_EQ(shelf.kept().back().slot, 0) << "the look the dropped run left";
    EXPECT_NE(shelf.kept().back().id, shelf.kept().front().id);

    // Keeping the same run twice keeps it twice, each under an id of its own.
    shelf.keep();
    EXPECT_EQ(shelf.kept().back().slot, 1);
    EXPECT_NE(shelf.kept().back().id, shelf.kept()[3].id);
}

TEST(RunShelf, TheFitsComparedAreTheRunOnShowThenTheKeptOnesOnlyWhileRunsAreKept) {
    RunShelf shelf;
    shelf.show(sweepWith(1e15));
    EXPECT_TRUE(fitsToCompare(shelf).empty());

    shelf.keep();
    shelf.show(sweepWith(2e15));
    std::vector<NamedAnalysis> runs = fitsToCompare(shelf);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].name, "Si ND1=2E15 ⊿ED1=45" + std::string(shownRunMark()));
    EXPECT_EQ(runs[0].analysis->netDoping, 2e15);
    EXPECT_EQ(runs[1].name, "Si ND1=1E15 ⊿ED1=45");
    EXPECT_EQ(runs[1].analysis->netDoping, 1e15);

    shelf.reset();
    runs = fitsToCompare(shelf);
    ASSERT_EQ(runs.size(), 1u) << "no run on show: the kept ones alone";
    EXPECT_EQ(runs[0].name, "Si ND1=1E15 ⊿ED1=45");
}

} // namespace
} // namespace quibrel
