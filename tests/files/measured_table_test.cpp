// The measured table: the delimiters and comments a lab's files use, the names quibrel-sweep
// writes, the units the user picks, and each refusal naming its line and column.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/measured_table.h"

namespace quibrel {
namespace {

const std::vector<ColumnMapping> kTn{{ColumnRole::Temperature, ColumnUnit::Kelvin},
                                     {ColumnRole::Electrons, ColumnUnit::PerCm3}};

TEST(MeasuredTable, DelimitersCommentsAndLineEndsReadTheSame) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"comma", "T,n\n100,1e15\n200,2e15\n300,3e15\n"},
        {"semicolon", "T;n\n100;1e15\n200;2e15\n300;3e15\n"},
        {"tab", "T\tn\n100\t1e15\n200\t2e15\n300\t3e15\n"},
        {"comments and blanks", "# Si:P\n\nT,n\n# cooled\n100,1e15\n\n200, 2e15\n300 ,3E15"},
        {"CRLF and BOM", "\xEF\xBB\xBFT,n\r\n100,1e15\r\n200,2e15\r\n300,3e15\r\n"},
        {"quoted header", "\"T\",\"n\"\n100,1e15\n200,2e15\n300,3e15\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredTable table = readMeasuredTable(c.text, kTn);
        EXPECT_EQ(table.temperatures, (std::vector<double>{100, 200, 300}));
        ASSERT_EQ(table.columns.size(), 1u);
        EXPECT_EQ(table.columns[0].quantity, MeasuredQuantity::Electrons);
        EXPECT_EQ(table.columns[0].values, (std::vector<double>{1e15, 2e15, 3e15}));
    }
}

TEST(MeasuredTable, TheTransportHeaderOfTheSweepToolMapsWithoutAsking) {
    const std::string header = "T_K,n_cm3,p_cm3,mu_n_cm2_per_Vs,mu_p_cm2_per_Vs,sigma_S_per_cm,"
                               "rho_Ohm_cm,R_H_cm3_per_C,mu_H_cm2_per_Vs\n";
    const auto mapping = knownMapping(readMeasuredHeader(header).names);
    ASSERT_TRUE(mapping);
    const std::vector<ColumnMapping> expected{{ColumnRole::Temperature, ColumnUnit::Kelvin},
                                              {ColumnRole::Electrons, ColumnUnit::PerCm3},
                                              {ColumnRole::Holes, ColumnUnit::PerCm3},
                                              {},
                                              {},
                                              {ColumnRole::Conductivity, ColumnUnit::SiemensPerCm},
                                              {ColumnRole::Resistivity, ColumnUnit::OhmCm},
                                              {ColumnRole::Hall, ColumnUnit::Cm3PerCoulomb},
                                              {}};
    EXPECT_EQ(*mapping, expected);
    EXPECT_FALSE(knownMapping(readMeasuredHeader("T_K,n\n").names));
    EXPECT_FALSE(knownMapping(readMeasuredHeader("Temperature (K),n_cm3\n").names));
}

// The units the mapping dialog offers, each converted to the program's own.
TEST(MeasuredTable, EachUnitIsConvertedToTheProgramsUnit) {
    const struct {
        ColumnRole role;
        ColumnUnit unit;
        double written;
        double expected;
    } cases[] = {
        {ColumnRole::Electrons, ColumnUnit::PerCm3, 2e15, 2e15},
        {ColumnRole::Electrons, ColumnUnit::PerM3, 2e21, 2e15},
        {ColumnRole::Holes, ColumnUnit::PerM3, 5e20, 5e14},
        {ColumnRole::Resistivity, ColumnUnit::OhmCm, 3.0, 3.0},
        {ColumnRole::Resistivity, ColumnUnit::OhmM, 0.03, 3.0},
        {ColumnRole::Conductivity, ColumnUnit::SiemensPerM, 250, 2.5},
        {ColumnRole::Hall, ColumnUnit::M3PerCoulomb, -6e-3, -6e3},
    };
    for (const auto& c : cases) {
        const std::string v = std::to_string(c.written);
        const std::string text = "a,b\n100," + v + "\n200," + v + "\n300," + v + "\n";
        const MeasuredTable table = readMeasuredTable(
            text, {{ColumnRole::Temperature, ColumnUnit::Kelvin}, {c.role, c.unit}});
        EXPECT_DOUBLE_EQ(table.columns[0].values[1], c.expected) << v;
    }
    const MeasuredTable celsius = readMeasuredTable("a,b\n-173.15,1\n26.85,2\n126.85,3\n",
                                                    {{ColumnRole::Temperature, ColumnUnit::Celsius},
                                                     {ColumnRole::Electrons, ColumnUnit::PerCm3}});
    EXPECT_NEAR(celsius.temperatures[0], 100.0, 1e-12);
    EXPECT_NEAR(celsius.temperatures[2], 400.0, 1e-12);
    for (const ColumnRole role :
         {ColumnRole::Temperature, ColumnRole::Electrons, ColumnRole::Holes,
          ColumnRole::Resistivity, ColumnRole::Conductivity, ColumnRole::Hall}) {
        EXPECT_EQ(unitsOf(role).size(), 2u);
    }
}

TEST(MeasuredTable, BadDataNamesItsLineAndColumn) {
    const struct {
        const char* name;
        std::string text;
        MeasuredProblem problem;
        int line;
        int column;
    } cases[] = {
        {"unreadable number", "T,n\n100,1e15\n200,1,5e15\n300,abc\n", MeasuredProblem::Unreadable,
         4, 2},
        {"empty field", "T,n\n100,1e15\n200,\n300,1e15\n", MeasuredProblem::Unreadable, 3, 2},
        {"decimal comma", "T;n\n100;1e15\n200,5;1e15\n300;1e15\n", MeasuredProblem::Unreadable, 3,
         1},
        {"too cold", "T,n\n100,1e15\n9.99,1e15\n300,1e15\n", MeasuredProblem::TemperatureRange, 3,
         1},
        {"too hot", "# a\nT,n\n100,1e15\n1000.5,1e15\n300,1e15\n",
         MeasuredProblem::TemperatureRange, 4, 1},
        {"zero density", "T,n\n100,1e15\n200,0\n300,1e15\n", MeasuredProblem::NotPositive, 3, 2},
        {"negative density", "T,n\n100,-1e15\n", MeasuredProblem::NotPositive, 2, 2},
        {"missing field", "T,n\n100,1e15\n200\n", MeasuredProblem::FieldCount, 3, 2},
        {"two points", "T,n\n100,1e15\n# x\n200,1e15\n", MeasuredProblem::TooFewPoints, 0, 0},
        {"only comments", "# nothing\n\n", MeasuredProblem::NoHeader, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readMeasuredTable(c.text, kTn);
            ADD_FAILURE() << "read";
        } catch (const MeasuredDataError& error) {
            EXPECT_EQ(error.problem(), c.problem);
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(error.column(), c.column);
        }
    }
}

TEST(MeasuredTable, AMappingNeedsOneTemperatureAndDistinctQuantities) {
    const std::string text = "a,b,c\n100,1,2\n200,1,2\n300,1,2\n";
    const ColumnMapping t{ColumnRole::Temperature, ColumnUnit::Kelvin};
    const ColumnMapping n{ColumnRole::Electrons, ColumnUnit::PerCm3};
    const ColumnMapping hall{ColumnRole::Hall, ColumnUnit::Cm3PerCoulomb};
    const struct {
        std::vector<ColumnMapping> mapping;
        MeasuredProblem problem;
    } cases[] = {
        {{{}, n, hall}, MeasuredProblem::NoTemperature},
        {{t, t, n}, MeasuredProblem::NoTemperature},
        {{t, {}, {}}, MeasuredProblem::NoQuantity},
        {{t, n, n}, MeasuredProblem::RepeatedQuantity},
    };
    for (const auto& c : cases) {
        try {
            readMeasuredTable(text, c.mapping);
            ADD_FAILURE() << "read";
        } catch (const MeasuredDataError& error) {
            EXPECT_EQ(error.problem(), c.problem);
        }
    }
    // A Hall coefficient keeps its sign; only 0 is refused.
    const MeasuredTable table = readMeasuredTable("a,b\n100,-5\n200,7\n300,-1e-3\n", {t, hall});
    EXPECT_EQ(table.columns[0].values, (std::vector<double>{-5, 7, -1e-3}));
    EXPECT_THROW(readMeasuredTable("a,b\n100,-5\n200,0\n300,1\n", {t, hall}), MeasuredDataError);
}

TEST(MeasuredTable, GuessesTheUsualNames) {
    const struct {
        const char* name;
        ColumnMapping expected;
    } cases[] = {
        {"T", {ColumnRole::Temperature, ColumnUnit::Kelvin}},
        {"Temperature (K)", {ColumnRole::Temperature, ColumnUnit::Kelvin}},
        {"T_C", {ColumnRole::Temperature, ColumnUnit::Celsius}},
        {"n (cm^-3)", {ColumnRole::Electrons, ColumnUnit::PerCm3}},
        {"n_m3", {ColumnRole::Electrons, ColumnUnit::PerM3}},
        {"p", {ColumnRole::Holes, ColumnUnit::PerCm3}},
        {"rho_Ohm_m", {ColumnRole::Resistivity, ColumnUnit::OhmM}},
        {"resistivity", {ColumnRole::Resistivity, ColumnUnit::OhmCm}},
        {"sigma (S/m)", {ColumnRole::Conductivity, ColumnUnit::SiemensPerM}},
        {"RH", {ColumnRole::Hall, ColumnUnit::Cm3PerCoulomb}},
        {"sample", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(guessedMapping(c.name), c.expected) << c.name;
    }
}

} // namespace
} // namespace quibrel
