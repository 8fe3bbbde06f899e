// The order of a run's steps, seen through a sink that records every call.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/run_command.h"
#include "files/errors.h"
#include "results/status_texts.h"

namespace quibrel {
namespace {

class RecordingSink final : public ResultsSink {
  public:
    std::vector<std::string> calls;
    std::vector<ResultRow> rows;
    std::vector<int> positions;
    RunParameters recorded;
    Statistics recordedStatistics = Statistics::Boltzmann;
    Statistics headerStatistics = Statistics::Boltzmann;
    DegeneracyReport degeneracy;
    std::optional<HeavyDoping> heavyDoping;
    std::optional<Statistics> finishedStatistics;

    void prepareResults() override { calls.push_back("prepare"); }
    void showRunMessage(RunCheck check) override {
        calls.push_back("message " + std::to_string(static_cast<int>(check)));
    }
    void showIntrinsicCarrier() override { calls.push_back("intrinsic"); }
    void showWorkingStatus(std::string_view text) override {
        calls.push_back("working " + std::string(text));
    }
    void fillParameterRecord(const RunSettings& settings) override {
        recorded = settings.parameters;
        recordedStatistics = settings.model.statistics;
        calls.push_back("record");
    }
    void writeResultHeaders(const RunSettings& settings) override {
        headerStatistics = settings.model.statistics;
        calls.push_back("headers");
    }
    void setProgressMaximum(int maximum) override {
        calls.push_back("maximum " + std::to_string(maximum));
    }
    void showProgress(int position) override { positions.push_back(position); }
    void showResultRow(int index, const ResultRow& row, const RunParameters&) override {
        if (index != static_cast<int>(rows.size()) + 1) {
            calls.push_back("row out of order");
        }
        rows.push_back(row);
    }
    void reportExpOverflow() override {
        calls.push_back("overflow after row " + std::to_string(rows.size()));
    }
    void warnDegenerate(const DegeneracyReport& report) override {
        degeneracy = report;
        calls.push_back("degenerate");
    }
    void warnHeavyDoping(const HeavyDoping& doping) override {
        heavyDoping = doping;
        calls.push_back("heavy");
    }
    void showFinishedSweep(const FinishedSweep& sweep) override {
        finishedStatistics = sweep.settings.model.statistics;
    }
    void finishResults(std::string_view text) override {
        calls.push_back("finish " + std::string(text));
    }
};

std::string message(RunCheck check) {
    return "message " + std::to_string(static_cast<int>(check));
}

// Si with the first donor row on at 39 meV and 1E16 cm^-3, 10 K to 700 K by 1 K: the inputs
// of a first run after start-up.
RunInputs donorInputs() {
    RunInputs inputs;
    inputs.texts = {"10", "700", "1", "39", "0", "0", "0", "1e16", "0", "0", "0"};
    inputs.firstDonorOn = true;
    inputs.material = kSilicon;
    inputs.model.constants = materialConstantsFor(kSilicon);
    return inputs;
}

TEST(RunCommand, CompletedRunCallsEveryStepInOrder) {
    RecordingSink sink;
    EXPECT_EQ(runCommand(RunMode::Run, donorInputs(), sink), RunCheck::Passed);
    const std::vector<std::string> expected{
        "prepare",     "working " + std::string(kRunWorkingStatus), "record", "headers",
        "maximum 690", "finish " + std::string(kRunFinishedStatus)};
    EXPECT_EQ(sink.calls, expected);
    ASSERT_EQ(sink.rows.size(), 691u);
    EXPECT_EQ(sink.rows.front().temperature, 10.0);
    EXPECT_EQ(sink.rows.back().temperature, 700.0);
    EXPECT_EQ(sink.positions.front(), 0);
    EXPECT_EQ(sink.positions.back(), 690);
    EXPECT_EQ(sink.recorded.nd1, 1e16);
    EXPECT_EQ(sink.recorded.tEnd, 700.0);
}

TEST(RunCommand, RefusalsStopAtTheirStepWithTheirMessage) {
    const auto withTexts = [](double start, double end, double step) {
        RunInputs inputs = donorInputs();
        inputs.texts[0] = std::to_string(start);
        inputs.texts[1] = std::to_string(end);
        inputs.texts[2] = std::to_string(step);
        return inputs;
    };
    RunInputs intrinsic = donorInputs();
    intrinsic.texts[7] = "0"; // ND1 0 against the unticked acceptor row's NA1 0
    RunInputs noDopant = donorInputs();
    noDopant.firstDonorOn = false;
    noDopant.texts[3] = "abc"; // not even read: the dopant test comes first
    const struct {
        const char* name;
        RunInputs inputs;
        RunCheck check;
        std::vector<std::string> calls;
    } cases[] = {
        {"no dopant", noDopant, RunCheck::NoDopant, {message(RunCheck::NoDopant)}},
        {"negative start",
         withTexts(-5, -1, 1),
         RunCheck::NegativeStart,
         {"prepare", message(RunCheck::NegativeStart)}},
        {"negative end",
         withTexts(10, -1, 1),
         RunCheck::NegativeEnd,
         {"prepare", message(RunCheck::NegativeEnd)}},
        {"end before start",
         withTexts(20, 15, 1),
         RunCheck::EndBeforeStart,
         {"prepare", message(RunCheck::EndBeforeStart)}},
        {"start too low",
         withTexts(9.99, 700, 1),
         RunCheck::StartTooLow,
         {"prepare", message(RunCheck::StartTooLow)}},
        {"end too high",
         withTexts(10, 1000.01, 1),
         RunCheck::EndTooHigh,
         {"prepare", message(RunCheck::EndTooHigh)}},
        {"step too small",
         withTexts(10, 700, 0),
         RunCheck::StepTooSmall,
         {"prepare", message(RunCheck::StepTooSmall)}},
        {"intrinsic",
         intrinsic,
         RunCheck::Intrinsic,
         {"prepare", "intrinsic", message(RunCheck::Intrinsic)}},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        EXPECT_EQ(runCommand(RunMode::Run, c.inputs, sink), c.check) << c.name;
        EXPECT_EQ(sink.calls, c.calls) << c.name;
        EXPECT_TRUE(sink.rows.empty()) << c.name;
    }
}

TEST(RunCommand, IntrinsicRunsWhenAskedSweepWhatWouldBeRefused) {
    RunInputs compensated = donorInputs();
    compensated.texts[5] = "45";
    compensated.texts[9] = "1e16"; // NA1 = ND1
    compensated.firstAcceptorOn = true;
    RunInputs undoped = donorInputs();
    undoped.firstDonorOn = false;
    undoped.texts[3] = "0";
    undoped.texts[7] = "0";
    const struct {
        const char* name;
        RunInputs inputs;
        RunCheck designed;
        double balance; // |n/p - 1|: the compensated levels' own occupancies differ a little
    } cases[] = {
        {"exactly compensated", compensated, RunCheck::Intrinsic, 1e-3},
        {"no dopant row on", undoped, RunCheck::NoDopant, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSink refused;
        EXPECT_EQ(runCommand(RunMode::Run, c.inputs, refused), c.designed);
        EXPECT_TRUE(refused.rows.empty());

        RunInputs asked = c.inputs;
        asked.model.intrinsic = IntrinsicRuns::Computed;
        RecordingSink computed;
        EXPECT_EQ(runCommand(RunMode::Run, asked, computed), RunCheck::Passed);
        ASSERT_EQ(computed.rows.size(), 691u);
        const ResultRow& at300 = computed.rows[290];
        EXPECT_EQ(at300.temperature, 300.0);
        // Si's designed ni(300 K) ~ 1.5e10 cm^-3 for the undoped crystal; the compensated one
        // has its donors and acceptors cancel and lands near the same n = p.
        EXPECT_NEAR(at300.electrons / at300.holes, 1.0, c.balance);
        EXPECT_NEAR(at300.electrons, 1.5e10, 0.1e10);
    }
}

TEST(RunCommand, TheFirstTextThatDoesNotParseEndsTheRunBeforeAnyCheck) {
    RunInputs inputs = donorInputs();
    inputs.texts[0] = "-5";  // Edit11: parses, and would fail the first check
    inputs.texts[1] = "abc"; // Edit12
    inputs.texts[3] = "";    // Edit1, read first of all
    RecordingSink sink;
    try {
        runCommand(RunMode::Run, inputs, sink);
        FAIL() << "no conversion error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'' は浮動小数点数ではありません");
    }
    EXPECT_EQ(sink.calls, std::vector<std::string>{"prepare"});

    inputs.texts[3] = "39";
    RecordingSink second;
    try {
        runCommand(RunMode::Run, inputs, second);
        FAIL() << "no conversion error";
    } catch (const ConversionError& error) {
        // The edits are read before any check, so the text wins over the negative start.
        EXPECT_STREQ(error.what(), "'abc' は浮動小数点数ではありません");
    }
    EXPECT_EQ(second.calls, std::vector<std::string>{"prepare"});
}

TEST(RunCommand, ADensityBeyondTheDoubleRangeIsRefusedBeforeTheChecks) {
    RunInputs inputs = donorInputs();
    inputs.texts[0] = "-5";
    inputs.texts[10] = "1e303"; // NA2
    RecordingSink sink;
    EXPECT_THROW(runCommand(RunMode::Run, inputs, sink), std::overflow_error);
    EXPECT_EQ(sink.calls, std::vector<std::string>{"prepare"});
}

TEST(RunCommand, ReplaySkipsTheDopantTestAndShowsItsOwnStatusTexts) {
    RunInputs inputs = donorInputs();
    inputs.firstDonorOn = false;
    inputs.texts[2] = "10";
    RecordingSink sink;
    EXPECT_EQ(runCommand(RunMode::Replay, inputs, sink), RunCheck::Passed);
    const std::vector<std::string> expected{
        "prepare",     "working " + std::string(kReplayWorkingStatus), "record", "headers",
        "maximum 690", "finish " + std::string(kReplayFinishedStatus)};
    EXPECT_EQ(sink.calls, expected);
    EXPECT_EQ(sink.rows.size(), 70u);

    // A step of zero would never end; the replay refuses it as the Run does.
    inputs.texts[2] = "0";
    RecordingSink zeroStep;
    EXPECT_EQ(runCommand(RunMode::Replay, inputs, zeroStep), RunCheck::StepTooSmall);
}

TEST(RunCommand, OverflowIsReportedOnceBeforeTheRowThatCausedIt) {
    // A level 1000 meV deep overflows its ionisation factor at the lowest temperatures.
    RunInputs inputs = donorInputs();
    inputs.texts[4] = "1000"; // ΔED2: no density, yet its exponential is evaluated
    inputs.texts[1] = "20";
    RecordingSink sink;
    EXPECT_EQ(runCommand(RunMode::Run, inputs, sink), RunCheck::Passed);
    const auto overflowReports =
        std::count_if(sink.calls.begin(), sink.calls.end(),
                      [](const std::string& call) { return call.starts_with("overflow"); });
    EXPECT_EQ(overflowReports, 1);
    EXPECT_EQ(sink.calls.at(4), "maximum 10");
    EXPECT_EQ(sink.calls.at(5), "overflow after row 0");
    EXPECT_EQ(sink.rows.size(), 11u);
}

// Si with one 45 meV donor row at `density`, at 300 K only.
RunInputs heavyDonorInputs(const char* density) {
    RunInputs inputs = donorInputs();
    inputs.texts[0] = "300";
    inputs.texts[1] = "300";
    inputs.texts[3] = "45";
    inputs.texts[7] = density;
    return inputs;
}

// A Boltzmann run within 3 kT of the conduction edge (1E19 at 300 K: 2 kT) is warned about
// after its last row and before the end (1E19 is also above Si's Mott density, noted next); the
// Fermi-Dirac run of the same inputs is right and needs no warning, and its record and header
// carry its statistics.
TEST(RunCommand, ADegenerateBoltzmannRunIsWarnedAboutBeforeItEnds) {
    RecordingSink boltzmann;
    EXPECT_EQ(runCommand(RunMode::Run, heavyDonorInputs("1e19"), boltzmann), RunCheck::Passed);
    const std::vector<std::string> expected{
        "prepare",   "working " + std::string(kRunWorkingStatus),
        "record",    "headers",
        "maximum 0", "degenerate",
        "heavy",     "finish " + std::string(kRunFinishedStatus)};
    EXPECT_EQ(boltzmann.calls, expected);
    EXPECT_EQ(boltzmann.degeneracy.conduction.degenerate.spans(),
              (std::vector<TemperatureSpan>{{300.0, 300.0}}));
    EXPECT_FALSE(boltzmann.degeneracy.valence.degenerate.found());
    EXPECT_EQ(boltzmann.recordedStatistics, Statistics::Boltzmann);
    EXPECT_EQ(boltzmann.headerStatistics, Statistics::Boltzmann);

    RunInputs fermiDiracInputs = heavyDonorInputs("1e19");
    fermiDiracInputs.model.statistics = Statistics::FermiDirac;
    RecordingSink fermiDirac;
    EXPECT_EQ(runCommand(RunMode::Run, fermiDiracInputs, fermiDirac), RunCheck::Passed);
    EXPECT_EQ(std::count(fermiDirac.calls.begin(), fermiDirac.calls.end(), "degenerate"), 0);
    EXPECT_EQ(fermiDirac.recordedStatistics, Statistics::FermiDirac);
    EXPECT_EQ(fermiDirac.headerStatistics, Statistics::FermiDirac);
    EXPECT_EQ(fermiDirac.finishedStatistics, Statistics::FermiDirac);
    EXPECT_EQ(boltzmann.finishedStatistics, Statistics::Boltzmann);
    ASSERT_EQ(fermiDirac.rows.size(), 1u);
    EXPECT_LT(fermiDirac.rows[0].electrons, boltzmann.rows[0].electrons);

    RecordingSink lighter;
    runCommand(RunMode::Run, heavyDonorInputs("1e18"), lighter);
    EXPECT_EQ(std::count(lighter.calls.begin(), lighter.calls.end(), "degenerate"), 0);
}

// Doping above the Mott density of the crystal the sweep computes with is noted after the rows
// and before the end, for either statistics; a file's unknown material code computes with the
// crystal on show, and so is judged by its figures. Below the figure, or when the run is
// refused, nothing is noted.
TEST(RunCommand, HeavyDopingIsNotedForEitherStatisticsByTheCrystalComputedWith) {
    for (const Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
        RunInputs inputs = heavyDonorInputs("1e18");
        inputs.model.statistics = statistics;
        RecordingSink silicon;
        runCommand(RunMode::Run, inputs, silicon);
        EXPECT_FALSE(silicon.heavyDoping.has_value()) << "1E18 is below Si's 3.7E18";

        inputs.material = 7;
        inputs.model.constants = materialConstantsFor(kGermanium);
        RecordingSink germanium;
        EXPECT_EQ(runCommand(RunMode::Replay, inputs, germanium), RunCheck::Passed);
        ASSERT_TRUE(germanium.heavyDoping.has_value());
        EXPECT_EQ(germanium.heavyDoping->crystal, "Ge");
        EXPECT_TRUE(germanium.heavyDoping->donorsAbove);
        EXPECT_EQ(germanium.heavyDoping->donors, 1e18);
        EXPECT_EQ(germanium.calls.at(germanium.calls.size() - 2), "heavy");

        inputs.texts[0] = "5";
        RecordingSink refused;
        EXPECT_EQ(runCommand(RunMode::Run, inputs, refused), RunCheck::StartTooLow);
        EXPECT_FALSE(refused.heavyDoping.has_value());
    }
}

} // namespace
} // namespace quibrel
