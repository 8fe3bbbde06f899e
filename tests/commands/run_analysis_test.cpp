// The analysis of a run: handed to the sink once, after the last row and before the end,
// only when the sweep completed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/run_command.h"

namespace quibrel {
namespace {

class AnalysisSink final : public ResultsSink {
  public:
    std::vector<std::string> calls;
    SweepAnalysis analysis;
    int rows = 0;
    std::size_t finishedRows = 0;

    void prepareResults() override { calls.push_back("prepare"); }
    void showRunMessage(RunCheck) override { calls.push_back("message"); }
    void showIntrinsicCarrier() override {}
    void showWorkingStatus(std::string_view) override {}
    void fillParameterRecord(const RunSettings&) override {}
    void writeResultHeaders(const RunSettings&) override {}
    void setProgressMaximum(int) override {}
    void showProgress(int) override {}
    void showResultRow(int, const ResultRow&, const RunParameters&) override { ++rows; }
    void reportExpOverflow() override {}
    void warnDegenerate(const DegeneracyReport&) override {}
    void showFinishedSweep(const FinishedSweep& sweep) override {
        calls.push_back("analysis after " + std::to_string(rows) + " rows");
        analysis = sweep.analysis;
        finishedRows = sweep.rows.size();
    }
    void finishResults(std::string_view) override { calls.push_back("finish"); }
};

RunInputs inputs(const char* start, MaterialCode material, const MaterialConstants& constants) {
    RunInputs in;
    in.texts = {start, "1000", "1", "45", "0", "0", "0", "1e15", "0", "0", "0"};
    in.firstDonorOn = true;
    in.material = material;
    in.model.constants = constants;
    return in;
}

TEST(RunAnalysis, ACompletedSweepIsAnalysedOnceBeforeItsEnd) {
    AnalysisSink sink;
    const MaterialConstants si = materialConstantsFor(kSilicon);
    ASSERT_EQ(runCommand(RunMode::Replay, inputs("10", kSilicon, si), sink), RunCheck::Passed);
    EXPECT_EQ(sink.calls,
              (std::vector<std::string>{"prepare", "analysis after 991 rows", "finish"}));
    EXPECT_EQ(sink.analysis.type, ConductionType::N);
    EXPECT_EQ(sink.analysis.regimes.size(), 4u);
    EXPECT_EQ(sink.analysis.firstK, 10);
    EXPECT_EQ(sink.analysis.lastK, 1000);
    EXPECT_EQ(sink.finishedRows, 991u) << "every row, not only the grid's";
}

TEST(RunAnalysis, TheGapLawIsTheOneTheSweepUsed) {
    // A file's unknown material code keeps the constants on show: Ge here.
    AnalysisSink sink;
    runCommand(RunMode::Replay, inputs("10", 7, materialConstantsFor(kGermanium)), sink);
    EXPECT_DOUBLE_EQ(sink.analysis.gapAtZeroEv, 0.743);
}

TEST(RunAnalysis, AStoppedRunHasNone) {
    AnalysisSink sink;
    const MaterialConstants si = materialConstantsFor(kSilicon);
    EXPECT_EQ(runCommand(RunMode::Run, inputs("5", kSilicon, si), sink), RunCheck::StartTooLow);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"prepare", "message"}));
}

} // namespace
} // namespace quibrel
