// The thirteenth line of a Fermi-Dirac run's parameter file: written only for Fermi-Dirac,
// read back, and anything else on that line ignored without a word.
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "files/option_lines.h"
#include "files/parameter_file.h"
#include "files/parameter_record.h"
#include "scratch_folder.h"
#include "tests/support/worked_example.h"

namespace quibrel {
namespace {

TEST(OptionLines, OnlyAFermiDiracRecordHasAThirteenthLine) {
    ParameterRecord boltzmann;
    boltzmann.empty();
    boltzmann.fill({testing::workedExampleParameters(), {{}, Statistics::Boltzmann}});
    EXPECT_EQ(boltzmann.text(), testing::kWorkedExampleFile);
    EXPECT_EQ(boltzmann.text().size(), 47u);

    ParameterRecord fermiDirac;
    fermiDirac.empty();
    fermiDirac.fill({testing::workedExampleParameters(), {{}, Statistics::FermiDirac}});
    EXPECT_EQ(fermiDirac.lines().size(), 13u);
    EXPECT_EQ(fermiDirac.text(), testing::kWorkedExampleFile + "statistics=fermi-dirac\r\n");
}

TEST(OptionLines, TheThirteenthLineNamesTheStatisticsAndAnythingElseIsBoltzmann) {
    const std::string twelve = testing::kWorkedExampleFile;
    const struct {
        const char* name;
        std::string bytes;
        Statistics statistics;
    } cases[] = {
        {"twelve lines", twelve, Statistics::Boltzmann},
        {"Fermi-Dirac", twelve + "statistics=fermi-dirac\r\n", Statistics::FermiDirac},
        {"LF only, no end", twelve + "statistics=fermi-dirac", Statistics::FermiDirac},
        {"written Boltzmann", twelve + "statistics=boltzmann\r\n", Statistics::Boltzmann},
        {"unknown", twelve + "statistics=quantum\r\n", Statistics::Boltzmann},
        {"other case", twelve + "Statistics=Fermi-Dirac\r\n", Statistics::Boltzmann},
        {"empty line", twelve + "\r\nstatistics=fermi-dirac\r\n", Statistics::Boltzmann},
        {"long line", twelve + std::string(80, 's') + "\r\n", Statistics::Boltzmann},
        {"fourteenth line", twelve + "x\r\nstatistics=fermi-dirac\r\n", Statistics::Boltzmann},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.bytes);
        const ParameterFileContents read = readParameterFile(in);
        EXPECT_EQ(read.options.statistics, c.statistics);
        EXPECT_EQ(read.texts[7], "1E16");
        EXPECT_EQ(read.material, 1);
    }
}

class StatisticsFileOnDisk : public testing::ScratchFolder {};

TEST_F(StatisticsFileOnDisk, AFermiDiracRecordSavesAndReadsBack) {
    ParameterRecord record;
    record.empty();
    record.fill({testing::workedExampleParameters(), {{}, Statistics::FermiDirac}});
    const std::filesystem::path path = dir / "fermi-dirac.np";
    writeParameterFile(path, record.text());
    EXPECT_EQ(testing::fileBytes(path), record.text());
    const ParameterFileContents read = readParameterFile(path);
    EXPECT_EQ(read.options.statistics, Statistics::FermiDirac);
    EXPECT_EQ(read.texts[9], "1E15");
}

} // namespace
} // namespace quibrel
