#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sweep.h"

namespace quibrel {
namespace {

// Records every event as text, plus the rows.
struct Recorder final : RunObserver {
    std::vector<std::string> events;
    std::vector<ResultRow> rows;
    int maximum = -1;
    int overflows = 0;
    void sweepStarted(int progressMaximum) override {
        maximum = progressMaximum;
        events.push_back("started");
    }
    void temperatureStarted(int position) override {
        events.push_back("temperature " + std::to_string(position));
    }
    void exponentOverflow(int count) override {
        overflows += count;
        events.push_back("overflow");
    }
    void rowReady(int index, const ResultRow& row) override {
        events.push_back("row " + std::to_string(index));
        rows.push_back(row);
    }
    void sweepFinished() override { events.push_back("finished"); }
};

RunParameters siliconDonor(double start, double end, double step) {
    return {.tStart = start, .tEnd = end, .tStep = step, .dEd1 = 39, .nd1 = 1e16};
}

Recorder sweep(const RunParameters& p) {
    Recorder recorder;
    runSweep({p, {materialConstantsFor(kSilicon), Statistics::Boltzmann}}, recorder);
    return recorder;
}

TEST(Sweep, RowCountsAndLastTemperatureFollowTheAccumulatedSum) {
    const struct {
        double start, end, step;
        std::size_t rows;
        double last;
        int maximum;
    } cases[] = {
        {10, 700, 1, 691, 700, 690},
        {300, 300, 1, 1, 300, 0},
        {10, 20, 50, 1, 10, 10},
        {10, 700, 0.1, 6900, 699.9000000000906, 690},
        {10, 700, 0.3, 2301, 699.9999999999852, 690},
        {10, 1000, 0.1, 9900, 999.9000000001588, 990},
    };
    for (const auto& c : cases) {
        const Recorder r = sweep(siliconDonor(c.start, c.end, c.step));
        ASSERT_EQ(r.rows.size(), c.rows) << c.step;
        EXPECT_EQ(r.rows.back().temperature, c.last) << c.step;
        EXPECT_EQ(r.rows.front().temperature, c.start);
        EXPECT_EQ(r.maximum, c.maximum);
    }
}

TEST(Sweep, EventsComeInOrderWithProgressPositions) {
    const Recorder r = sweep(siliconDonor(10, 11.5, 0.5));
    const std::vector<std::string> expected = {"started", "temperature 0", "row 1", "temperature 0",
                                               "row 2",   "temperature 1", "row 3", "temperature 1",
                                               "row 4",   "finished"};
    EXPECT_EQ(r.events, expected);
}

TEST(Sweep, RowsAreInUserUnits) {
    const Recorder r = sweep(siliconDonor(300, 300, 1));
    const ResultRow& row = r.rows.at(0);
    EXPECT_NEAR(row.bandGapEv, 1.12451923, 5e-9);
    EXPECT_NEAR(row.fermiLevelEv, 0.91876297, 5e-9);
    EXPECT_NEAR(row.electrons, 9.9685e15, 1e11);
    EXPECT_NEAR(row.holes, 2.2521e4, 1);
}

TEST(Sweep, AcceptorOnlySampleIsPTypeEverywhere) {
    RunParameters p = siliconDonor(10, 700, 1);
    p.dEd1 = 0;
    p.nd1 = 0;
    p.dEa1 = 45;
    p.na1 = 1e16;
    for (const ResultRow& row : sweep(p).rows) {
        EXPECT_GT(row.holes, row.electrons) << row.temperature;
    }
}

TEST(Sweep, OverflowsAreReportedBeforeTheirRowAndTheSweepGoesOn) {
    RunParameters p = siliconDonor(10, 12, 1);
    p.dEd2 = 1000; // no density, but its exponential still overflows at low T
    const Recorder r = sweep(p);
    EXPECT_EQ(r.rows.size(), 3u);
    EXPECT_GT(r.overflows, 0);
    EXPECT_EQ(r.events.at(2), "overflow");
    EXPECT_EQ(r.events.at(3), "row 1");
}

TEST(Sweep, ParametersThatWouldNeverEndAreRefusedBeforeAnyEvent) {
    for (const RunParameters& p :
         {siliconDonor(10, 700, 0), siliconDonor(10, 700, -1), siliconDonor(0, 700, 1),
          siliconDonor(-5, 700, 1), siliconDonor(10, 700, NAN)}) {
        Recorder r;
        EXPECT_THROW(runSweep({p, {materialConstantsFor(kSilicon), Statistics::Boltzmann}}, r),
                     std::invalid_argument);
        EXPECT_TRUE(r.events.empty());
    }
    Recorder r;
    EXPECT_THROW(runSweep({siliconDonor(1e20, 2e20, 1),
                           {materialConstantsFor(kSilicon), Statistics::Boltzmann}},
                          r),
                 std::invalid_argument);
}

TEST(Sweep, TruncationDropsTheFractionAndSaturates) {
    EXPECT_EQ(truncToInt(689.9), 689);
    EXPECT_EQ(truncToInt(-0.5), 0);
    EXPECT_EQ(truncToInt(-1.5), -1);
    EXPECT_EQ(truncToInt(1e300), 2147483647);
    EXPECT_EQ(truncToInt(NAN), 0);
}

} // namespace
} // namespace quibrel
