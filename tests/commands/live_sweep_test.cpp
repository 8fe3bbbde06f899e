// The live panel's sweep: the rows a Run of the same inputs shows, or none where Run refuses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/live_sweep.h"
#include "commands/run_command.h"

namespace quibrel {
namespace {

// Keeps what a Run shows of its rows and whether it finished; nothing else.
class LiveRowSink final : public ResultsSink {
  public:
    std::vector<ResultRow> rows;
    std::optional<FinishedSweep> finished;
    int messages = 0;

    void prepareResults() override {}
    void showRunMessage(RunCheck) override { ++messages; }
    void showIntrinsicCarrier() override {}
    void showWorkingStatus(std::string_view) override {}
    void fillParameterRecord(const RunSettings&) override {}
    void writeResultHeaders(const RunSettings&) override {}
    void setProgressMaximum(int) override {}
    void showProgress(int) override {}
    void showResultRow(int, const ResultRow& row, const RunParameters&) override {
        rows.push_back(row);
    }
    void reportExpOverflow() override {}
    void warnDegenerate(const DegeneracyReport&) override {}
    void warnHeavyDoping(const HeavyDoping&) override {}
    void showFinishedSweep(const FinishedSweep& sweep) override { finished = sweep; }
    void finishResults(std::string_view) override {}
};

// Si, first donor 39 meV at `nd1`, first acceptor 45 meV at 1E15, 10 K to 1000 K by 1 K.
RunInputs liveInputs(const char* nd1) {
    RunInputs inputs;
    inputs.texts = {"10", "1000", "1", "39", "0", "45", "0", nd1, "0", "1E15", "0"};
    inputs.firstDonorOn = true;
    inputs.firstAcceptorOn = true;
    inputs.material = kSilicon;
    inputs.model.constants = materialConstantsFor(kSilicon);
    return inputs;
}

bool sameBits(const ResultRow& a, const ResultRow& b) {
    return a.temperature == b.temperature && a.bandGapEv == b.bandGapEv &&
           a.fermiLevelEv == b.fermiLevelEv && a.electrons == b.electrons && a.holes == b.holes;
}

TEST(LiveSweep, GivesTheRowsAndAnalysisOfRun) {
    for (const char* nd1 : {"1E13", "2E15", "8.9E18", "1E21"}) {
        for (const Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
            RunInputs inputs = liveInputs(nd1);
            inputs.model.statistics = statistics;
            LiveRowSink sink;
            ASSERT_EQ(runCommand(RunMode::Run, inputs, sink), RunCheck::Passed) << nd1;
            const std::optional<FinishedSweep> live = liveSweep(inputs);
            ASSERT_TRUE(live.has_value()) << nd1;
            ASSERT_EQ(live->rows.size(), sink.rows.size()) << nd1;
            for (std::size_t i = 0; i < sink.rows.size(); ++i) {
                ASSERT_TRUE(sameBits(live->rows[i], sink.rows[i])) << nd1 << " row " << i;
            }
            EXPECT_EQ(live->settings.parameters.nd1, sink.finished->settings.parameters.nd1);
            EXPECT_EQ(live->analysis.regimes.size(), sink.finished->analysis.regimes.size());
            EXPECT_EQ(live->analysis.fits.size(), sink.finished->analysis.fits.size());
        }
    }
}

TEST(LiveSweep, NoneWhereRunRefusesOrFails) {
    const auto changed = [](std::size_t field, const char* text) {
        RunInputs inputs = liveInputs("1E16");
        inputs.texts[field] = text;
        return inputs;
    };
    RunInputs noDopant = liveInputs("1E16");
    noDopant.firstDonorOn = false;
    noDopant.firstAcceptorOn = false;
    RunInputs intrinsic = changed(7, "0");
    intrinsic.texts[9] = "0";
    const struct {
        const char* what;
        RunInputs inputs;
    } cases[] = {
        {"no dopant row", noDopant},
        {"a text that does not parse", changed(7, "1E1x")},
        {"an empty text", changed(3, "")},
        {"a density beyond the double range in m^-3", changed(7, "1e303")},
        {"a negative start", changed(0, "-5")},
        {"an end below the start", changed(1, "5")},
        {"the intrinsic case", intrinsic},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(liveSweep(c.inputs).has_value()) << c.what;
        LiveRowSink sink;
        try {
            EXPECT_NE(runCommand(RunMode::Run, c.inputs, sink), RunCheck::Passed) << c.what;
        } catch (const std::exception&) {
            // Run ends with the error report: no sweep either.
        }
        EXPECT_FALSE(sink.finished.has_value()) << c.what;
    }
}

} // namespace
} // namespace quibrel
