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
#include "tests/support/worked_example.h"

namespace quibrel {
namespace {

struct Rows final : RunObserver {
    std::vector<ResultRow> rows;
    void sweepStarted(int) override {}
    void temperatureStarted(int) override {}
    void exponentOverflow(int) override {}
    void rowReady(int, const ResultRow& row) override { rows.push_back(row); }
    void sweepFinished() override {}
};

class ExportCommand : public testing::ScratchFolder {};

TEST_F(ExportCommand, WritesWhatTheBatchToolPrintsForTheSameFile) {
    const auto example = dir / "example.np";
    writeParameterFile(example, quibrel::testing::kWorkedExampleFile);
    std::ostringstream printed, errors;
    const std::string file = example.string();
    const std::string_view arguments[] = {"--csv", file};
    ASSERT_EQ(runSweepCommand(arguments, printed, errors), kExitOk);

    RunParameters p;
    p.tStart = 10;
    p.tEnd = 700;
    p.tStep = 1;
    p.dEd1 = 39;
    p.nd1 = 1e16;
    p.dEa1 = 45;
    p.na1 = 1e15;
    Rows sweep;
    runSweep(p, materialConstantsFor(kSilicon), sweep);
    exportResultsCsv(dir / "results.csv", sweep.rows);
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
