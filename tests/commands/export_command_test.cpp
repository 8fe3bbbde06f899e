// Saving the results as CSV: nothing left behind when it fails, the name a user expects (the
// bytes, the batch tool's, are held against it in tests/cli, which may use both).
#include <gtest/gtest.h>

#include "commands/export_command.h"
#include "files/errors.h"
#include "tests/files/scratch_folder.h"

namespace quibrel {
namespace {

class ExportCommand : public testing::ScratchFolder {};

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
