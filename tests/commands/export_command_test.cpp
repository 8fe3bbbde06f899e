// Saving the results as CSV: the bytes the batch tool prints, the name a user expects.
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

#include "cli/sweep_command.h"
#include "commands/export_command.h"
#include "engine/run_check.h"
#include "files/errors.h"
#include "files/parameter_file.h"
#include "tests/files/scratch_folder.h"
#include "tests/support/sweep_rows.h"
#include "tests/support/worked_example.h"

namespace quibrel {
namespace {

class ExportCommand : public testing::ScratchFolder {};

TEST_F(ExportCommand, WritesWhatTheBatchToolPrintsForTheSameFile) {
    const auto example = dir / "example.np";
    writeParameterFile(example, quibrel::testing::kWorkedExampleFile);
    std::ostringstream printed, errors;
    const std::string file = example.string();
    const std::string_view arguments[] = {"--csv", file};
    ASSERT_EQ(runSweepCommand(arguments, printed, errors), kExitOk);

    exportResultsCsv(dir / "results.csv", testing::sweepRows(testing::workedExampleParameters(),
                                                             materialConstantsFor(kSilicon)));
    EXPECT_EQ(testing::fileBytes(dir / "results.csv"), printed.str());
}

TEST_F(ExportCommand, AFileThatCannotBeMadeIsReportedAndNothingIsLeft) {
    std::filesystem::create_directory(dir / "taken.csv");
    EXPECT_THROW(exportResultsCsv(dir / "taken.csv", {}), FileError);
    EXPECT_EQ(testing::entryNames(dir), std::set<std::string>{"taken.csv"});
}

TEST(CsvFileName, GetsTheExtensionOnlyWhenItHasNone) {
    const struct {
        const char *given, *saved;
    } cases[] = {
        {"/tmp/run", "/tmp/run.csv"},         {"/tmp/run.csv", "/tmp/run.csv"},
        {"/tmp/run.txt", "/tmp/run.txt"},     {"/tmp/v1.2/run", "/tmp/v1.2/run.csv"},
        {"/tmp/.hidden", "/tmp/.hidden.csv"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withCsvExtension(c.given), std::filesystem::path(c.saved)) << c.given;
    }
}

} // namespace
} // namespace quibrel
