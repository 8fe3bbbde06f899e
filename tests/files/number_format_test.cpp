#include <cfloat>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "files/errors.h"
#include "files/number_format.h"

namespace quibrel {
namespace {

TEST(FormatGeneral, ReferenceTable) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {12.5, "12.5"},
        {-0.5, "-0.5"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {1234567890123456, "1.23456789012346E15"},
        {1.5e16, "1.5E16"},
        {2e-20, "2E-20"},
        {9.9685e15, "9.9685E15"},
        {22521.25, "22521.25"},
        {1e16, "1E16"},
        {1.5e-7, "1.5E-7"},
        {3.14159265358979323, "3.14159265358979"},
        {-123456789012345.6, "-123456789012346"},
        {999999999999999.9, "1E15"},   // rounding carries into a new digit
        {0.000999999999999999999, "0.001"},
        {DBL_MAX, "1.79769313486232E308"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value), c.text) << c.text;
    }
}

TEST(FormatGeneral, ExactTiesRoundUpNotToEven) {
    // Each value is exactly a 16-digit decimal ending in 5: to_chars and printf would round the
    // first two to even ("...46E15"); the program rounds every tie up.
    EXPECT_EQ(FormatGeneral(1234567890123465.0), "1.23456789012347E15");
    EXPECT_EQ(FormatGeneral(2000000000000005.0), "2.00000000000001E15");
    EXPECT_EQ(FormatGeneral(-2000000000000005.0), "-2.00000000000001E15");
    EXPECT_EQ(FormatGeneral(9999999999999995.0), "1E16");
    // Not a tie: ordinary rounding.
    EXPECT_EQ(FormatGeneral(1234567890123464.0), "1.23456789012346E15");
}

TEST(ParseNumber, AcceptsTheProgramsGrammar) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"39", 39},          {"0.1", 0.1},       {"1e16", 1e16},   {"1E16", 1e16},
        {"  +5", 5},         {" 1.50 ", 1.5},    {"039", 39},      {"-2.5e-3", -2.5e-3},
        {"1.", 1},           {".5", 0.5},        {"1e+3", 1000},   {"1e-400", 0},
        {"0", 0},            {"1.7976931348623157e308", DBL_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
    }
}

TEST(ParseNumber, RefusesEverythingElseWithTheTextInTheMessage) {
    for (const char* text :
         {"", " ", "abc", "1,5", "1.2.3", ".", "+", "-", "e5", "1e", "1e+", "\t1", "1\t", "0x10",
          "nan", "inf", "1 2", "1e5.0", "++1", "1-", "\r"}) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' は浮動小数点数ではありません");
        }
    }
}

TEST(ParseNumber, NulBytesDoNotCutTheMessageShort) {
    try {
        ParseNumber(std::string_view("1\0x", 3));
        ADD_FAILURE();
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'1\xEF\xBF\xBDx' は浮動小数点数ではありません");
    }
}

TEST(ParseNumber, MagnitudeBeyondTheDoubleRangeFailsClearly) {
    for (const char* text : {"1e999", "-1e309", "1.8e308", "100000e99999999999999999999"}) {
        EXPECT_THROW(ParseNumber(text), ConversionError) << text;
    }
    EXPECT_EQ(ParseNumber("-1e-999"), 0.0);
}

TEST(ParseInteger, GrammarAndRange) {
    EXPECT_EQ(ParseInteger("1"), 1);
    EXPECT_EQ(ParseInteger("  -3"), -3);
    EXPECT_EQ(ParseInteger("+4"), 4);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
    for (const char* text : {"", "1.0", "1 ", "2147483648", "-2147483649", "1e2", " ", "-",
                             "99999999999999999999999"}) {
        try {
            ParseInteger(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' は整数ではありません");
        }
    }
}

TEST(FormatFixed, RoundsTheExactBinaryValue) {
    EXPECT_EQ(FormatFixed(10, 3), "10.000");
    EXPECT_EQ(FormatFixed(699.9000000000906, 3), "699.900");
    EXPECT_EQ(FormatFixed(99.99999999999861, 3), "100.000");
    EXPECT_EQ(FormatFixed(1.169926784, 8), "1.16992678");
    EXPECT_EQ(FormatFixed(0.125, 2), "0.12"); // exact tie: to nearest even, as printf
    EXPECT_EQ(FormatFixed(-0.5, 3), "-0.500");
}

} // namespace
} // namespace quibrel
