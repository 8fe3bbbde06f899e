// Loading a parameter file value by value, and what a failure leaves applied.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/input_panel/input_panel.h"
#include "commands/load_command.h"
#include "files/errors.h"
#include "tests/support/worked_example.h"

namespace quibrel {
namespace {

// Records every call, in order.
class RecordingTarget final : public InputTarget {
  public:
    std::vector<std::string> calls;
    void setNumberText(int field, const std::string& text) override {
        calls.push_back(std::to_string(field) + "=" + text);
    }
    void switchRowOn(int row) override { calls.push_back("row " + std::to_string(row)); }
    void setMaterialCode(MaterialCode code) override {
        calls.push_back("code " + std::to_string(code));
    }
    void pickSample(MaterialCode code) override {
        calls.push_back("sample " + std::to_string(code));
    }
    // Kept apart from `calls`: it follows every complete load.
    std::optional<Statistics> statistics;
    void setOptions(const ParameterFileOptions& options) override {
        statistics = options.statistics;
    }
};

std::string lines(std::initializer_list<const char*> values, const char* end = "\r\n") {
    std::string text;
    for (const char* value : values) {
        text += value;
        text += end;
    }
    return text;
}

std::vector<std::string> load(const std::string& bytes, RecordingTarget& target) {
    std::istringstream in(bytes);
    ParameterLineReader reader(in);
    loadParameters(reader, target);
    return target.calls;
}

TEST(LoadParameters, EachValueGoesToItsPlaceAndAPositiveLevelSwitchesItsRowOn) {
    RecordingTarget target;
    const std::vector<std::string> expected{
        "0=10", "1=700", "2=1",    "3=39", "row 1",  "3=39", "4=0",    "5=45",    "row 3",
        "5=45", "6=0",   "7=1E16", "8=0",  "9=1E15", "10=0", "code 1", "sample 1"};
    EXPECT_EQ(load(testing::kWorkedExampleFile, target), expected);
}

TEST(LoadParameters, NumbersAreShownInTheirSavedForm) {
    RecordingTarget target;
    load(lines({" 10.0", "+700", "1e0", "039", "-5", "0.5", "0", "1e16", "0", "1.50", "0", "4"},
               "\n"),
         target);
    const std::vector<std::string> expected{
        "0=10",  "1=700", "2=1",   "3=39", "row 1",  "3=39", "4=-5", // a negative level: no row
        "5=0.5", "row 3", "5=0.5", "6=0",  "7=1E16", "8=0",  "9=1.5",
        "10=0",  "code 4"}; // a code outside 1 to 3 picks no sample
    EXPECT_EQ(target.calls, expected);
}

TEST(LoadParameters, AFailureStopsWithTheValuesBeforeItApplied) {
    const std::string x50(50, '7');
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
        std::size_t applied; // calls made before the failure
    } cases[] = {
        {"empty file", "", "'' は浮動小数点数ではありません", 0},
        {"single empty line", "\r\n", "'' は浮動小数点数ではありません", 0},
        {"line 2 not a number", lines({"10", "abc"}), "'abc' は浮動小数点数ではありません", 1},
        {"line 12 not an integer",
         lines({"10", "700", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1.0"}),
         "'1.0' は整数ではありません", 11},
        {"fewer than twelve lines", lines({"10", "700", "1", "39"}),
         "'' は浮動小数点数ではありません", 6},
        // The first 49 characters of a long line are its value; the next read is empty.
        {"long line", lines({"10", x50.c_str(), "1"}), "'' は浮動小数点数ではありません", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget target;
        try {
            load(c.bytes, target);
            ADD_FAILURE() << "loaded";
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(target.calls.size(), c.applied);
    }
}

TEST(LoadParameters, LastLineWithoutItsEndAndLinesAfterTheTwelfth) {
    RecordingTarget target;
    std::string bytes = testing::kWorkedExampleFile;
    bytes.resize(bytes.size() - 2); // "1" without CR LF
    load(bytes, target);
    EXPECT_EQ(target.calls.back(), "sample 1");

    // Only the first 49 characters of a long twelfth line count; later lines are not read.
    RecordingTarget more;
    const std::string longCode = std::string(48, ' ').append("2junk");
    load(lines({"10", "700", "1", "39", "0", "45", "0", "1E16", "0", "1E15", "0", longCode.c_str(),
                "junk"}),
         more);
    EXPECT_EQ(more.calls.back(), "sample 2");
}

TEST(InputPanel, LoadIntoValuesAsTheWindowWouldShowThem) {
    InputPanel values;
    std::istringstream in(
        lines({"20", "30", "2", "0", "100", "45", "0", "0", "2E15", "1E15", "0", "2"}));
    ParameterLineReader reader(in);
    loadParameters(reader, values);
    const RunInputs& inputs = values.runInputs();
    const std::array<std::string, 11> texts{"20", "30", "2",    "0",    "100", "45",
                                            "0",  "0",  "2E15", "1E15", "0"};
    EXPECT_EQ(inputs.texts, texts);
    EXPECT_FALSE(values.rowOn(1));
    EXPECT_TRUE(values.rowOn(2)) << "a second row may be on while its first row is off";
    EXPECT_TRUE(values.rowOn(3));
    EXPECT_EQ(inputs.material, kGermanium);
    EXPECT_EQ(inputs.model.constants.gapAtZero, materialConstantsFor(kGermanium).gapAtZero);

    InputPanel unknown;
    std::istringstream four(
        lines({"20", "30", "2", "0", "0", "45", "0", "0", "0", "1E15", "0", "4"}));
    ParameterLineReader fourReader(four);
    loadParameters(fourReader, unknown);
    EXPECT_EQ(unknown.runInputs().material, 4);
    EXPECT_EQ(unknown.runInputs().model.constants.gapAtZero,
              materialConstantsFor(kSilicon).gapAtZero)
        << "the sample on show keeps its constants";
}

TEST(InputPanel, AMissingFileChangesNothing) {
    InputPanel values;
    EXPECT_THROW(loadParameterFile("/nonexistent/quibrel/x.np", values), FileError);
    EXPECT_EQ(values.runInputs().texts[0], "10");
}

// The thirteenth line, after the twelve values have gone to their places: the statistics of the
// replay. A twelve-line file is a Boltzmann file; a failed load sets no statistics.
TEST(LoadParameters, TheThirteenthLineSetsTheStatistics) {
    RecordingTarget twelve;
    load(testing::kWorkedExampleFile, twelve);
    EXPECT_EQ(twelve.statistics, Statistics::Boltzmann);

    RecordingTarget thirteen;
    const std::vector<std::string> calls =
        load(testing::kWorkedExampleFile + "statistics=fermi-dirac\r\n", thirteen);
    EXPECT_EQ(calls.back(), "sample 1");
    EXPECT_EQ(thirteen.statistics, Statistics::FermiDirac);

    // A value the key does not take is refused, never read as Boltzmann.
    RecordingTarget unknown;
    EXPECT_THROW(load(testing::kWorkedExampleFile + "statistics=bose-einstein\r\n", unknown),
                 ConversionError);
    EXPECT_FALSE(unknown.statistics.has_value());

    RecordingTarget failed;
    EXPECT_THROW(load("10\r\n700\r\n", failed), ConversionError);
    EXPECT_FALSE(failed.statistics.has_value());

    InputPanel values;
    std::istringstream in(testing::kWorkedExampleFile + "statistics=fermi-dirac\r\n");
    ParameterLineReader reader(in);
    loadParameters(reader, values);
    EXPECT_EQ(values.runInputs().model.statistics, Statistics::FermiDirac);
}

// The window and the batch tool load through the file layer's reading, so what its tables
// promise of each line holds for them too: a file reads the same into the inputs.
TEST(LoadParameters, AFileLoadsAsTheFileLayerReadsIt) {
    const std::string twelve = testing::kWorkedExampleFile;
    for (const std::string& bytes :
         {twelve, twelve + "statistics=fermi-dirac\r\n", twelve + "Statistics=Fermi-Dirac\r\n",
          twelve + "statistics=FERMI-DIRAC\r\n", twelve + " statistics=fermi-dirac\r\n"}) {
        SCOPED_TRACE(bytes.substr(twelve.size()));
        std::istringstream forFile(bytes);
        const ParameterFileContents read = readParameterFile(forFile);
        InputPanel values;
        std::istringstream forLoad(bytes);
        ParameterLineReader reader(forLoad);
        loadParameters(reader, values);
        EXPECT_EQ(values.runInputs().texts, read.texts);
        EXPECT_EQ(values.runInputs().material, read.material);
        EXPECT_EQ(values.runInputs().model.statistics, read.options.statistics);
    }
}

} // namespace
} // namespace quibrel
