// The batch tool's --csv and the window's CSV export are one form: the bytes it prints are the
// bytes exportResultsCsv writes for the same file.
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

#include "cli/sweep_command.h"
#include "commands/export_command.h"
#include "files/parameter_file.h"
#include "tests/files/scratch_folder.h"
#include "tests/support/sweep_rows.h"
#include "tests/support/worked_example.h"

namespace quibrel {
namespace {

class CsvExport : public testing::ScratchFolder {};

TEST_F(CsvExport, TheBatchToolPrintsWhatTheExportWritesForTheSameFile) {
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

} // namespace
} // namespace quibrel
