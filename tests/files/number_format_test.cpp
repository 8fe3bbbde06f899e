#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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
        {999999999999999.9, "1E15"}, // rounding carries into a new digit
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

// The exact decimal expansion rounded half up to 15 digits, in the general form's E notation
// (for magnitudes of 1E15 and more, where that form is always used).
std::string exactlyRounded(double value) {
    std::array<char, 800> buffer{};
    std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                  std::chars_format::scientific, 767);
    std::string digits;
    const char* p = buffer.data();
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    int exponent = std::atoi(p + 1);
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int i = 14;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
            digits[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
            digits.pop_back();
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Appended piece by piece: GCC 12 at -O3 takes "." + substr for an overlapping copy.
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += '.';
        text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(exponent);
    return text;
}

TEST(FormatGeneral, AgreesWithTheExactExpansionNearHalves) {
    // Values next to a 16-digit decimal ending in 5, where 17 rounded digits read "...50" yet
    // the exact value lies below, on or above the half, plus a spread of ordinary values.
    std::vector<double> values;
    std::uint64_t state = 12345;
    for (int i = 0; i < 3000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::string decimal =
            std::to_string(1000000000000000ULL + (state >> 11) % 9000000000000000ULL);
        for (const int exponent : {15, 16, 40, 200, 300}) {
            const std::string text = decimal.substr(0, 15) + "5e" + std::to_string(exponent - 15);
            double v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v);
            values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)});
        }
        values.push_back(
            std::ldexp(static_cast<double>(state >> 11), 60 + static_cast<int>(state % 900)));
    }
    int checked = 0;
    for (const double v : values) {
        if (!std::isfinite(v) || v < 1e15)
            continue;
        ASSERT_EQ(FormatGeneral(v), exactlyRounded(v)) << std::hexfloat << v;
        ++checked;
    }
    EXPECT_GT(checked, 10000);
}

TEST(ParseNumber, AcceptsTheProgramsGrammar) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"39", 39},         {"0.1", 0.1},
        {"1e16", 1e16},     {"1E16", 1e16},
        {"  +5", 5},        {" 1.50 ", 1.5},
        {"039", 39},        {"-2.5e-3", -2.5e-3},
        {"1.", 1},          {".5", 0.5},
        {"1e+3", 1000},     {"0e-400", 0},
        {"0", 0},           {"1.7976931348623149e308", 0x1.ffffffffffffbp+1023},
        {"1e-310", 1e-310}, {"3e-324", 0x1p-1074}, // subnormals are doubles too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
    }
}

TEST(ParseNumber, RefusesEverythingElseWithTheTextInTheMessage) {
    for (const char* text : {"", " ", "abc", "1,5", "1.2.3", ".", "+", "-", "e5", "1e", "1e+",
                             "0x10", "nan", "inf", "1 2", "1e5.0", "++1", "1-"}) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' は浮動小数点数ではありません");
        }
    }
}

// File text reaches a terminal (the batch tool's standard error) and the window through these
// messages: nothing in it may act on either or break the message's UTF-8.
TEST(ConversionMessages, ShowTheTextEscaped) {
    const struct {
        std::string_view text;
        const char* shown;
    } cases[] = {
        {"\t1", "\\x091"},
        {"1\t", "1\\x09"},
        {"\r", "\\x0D"},
        {std::string_view("1\0x", 3), "1\\x00x"}, // a NUL would end the message as a C string
        {"\x1B]0;title\x07", "\\x1B]0;title\\x07"},
        {"\xFF\xFE"
         "1",
         "\\xFF\\xFE"
         "1"},
        {"C:\\1", "C:\\\\1"}, // a backslash in the text cannot pass for an escape
    };
    for (const auto& c : cases) {
        try {
            ParseNumber(c.text);
            ADD_FAILURE() << c.shown;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(c.shown) + "' は浮動小数点数ではありません");
        }
        try {
            ParseInteger(c.text);
            ADD_FAILURE() << c.shown;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(c.shown) + "' は整数ではありません");
        }
    }
}

TEST(ParseNumber, MagnitudeBeyondTheDoubleRangeFailsClearly) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"1e999", "大きすぎて"},
        {"-1e309", "大きすぎて"},
        {"1.8e308", "大きすぎて"},
        {"100000e99999999999999999999", "大きすぎて"},
        // Not 0: a density or level typed this small is not the zero the run would use.
        {"1e-400", "小さすぎて"},
        {"-1e-999", "小さすぎて"},
        {"2.4e-324", "小さすぎて"}, // rounds to 0, below half the smallest subnormal
        {"0.0000000001e-99999999999999999999", "小さすぎて"},
    };
    for (const auto& c : cases) {
        try {
            ParseNumber(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(),
                      "'" + std::string(c.text) + "' は" + c.says + "浮動小数点数で表せません");
        }
    }
}

std::string shortest(double value) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

// A run saves FormatGeneral of each value ParseNumber accepted, and the file must open again.
// The largest doubles are where the 15-digit rounding can carry past DBL_MAX.
TEST(ParseNumber, EveryAcceptedValueReadsBackFromItsGeneralForm) {
    int refused = 0;
    for (const double sign : {1.0, -1.0}) {
        double value = sign * DBL_MAX;
        for (int step = 0; step < 8; ++step, value = std::nextafter(value, 0.0)) {
            const std::string text = shortest(value);
            SCOPED_TRACE(text);
            double accepted = 0;
            try {
                accepted = ParseNumber(text);
            } catch (const ConversionError& error) {
                EXPECT_EQ(error.what(), "'" + text + "' は大きすぎて浮動小数点数で表せません");
                ++refused;
                continue;
            }
            EXPECT_EQ(accepted, value);
            const std::string saved = FormatGeneral(accepted);
            EXPECT_EQ(FormatGeneral(ParseNumber(saved)), saved);
        }
    }
    EXPECT_EQ(refused, 8); // DBL_MAX and the three below it, of each sign
    // The boundary from both sides, as texts a user or a file could give.
    EXPECT_EQ(FormatGeneral(ParseNumber("1.7976931348623149e308")), "1.79769313486231E308");
    EXPECT_EQ(ParseNumber("-1.79769313486231E308"), -1.79769313486231E308);
    EXPECT_THROW(ParseNumber("1.7976931348623151e308"), ConversionError);
    EXPECT_THROW(ParseNumber("1.79769313486232E308"), ConversionError);
    EXPECT_THROW(ParseNumber("-1.7976931348623157e308"), ConversionError);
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

// Numbers for other programs: shortest round trip, the exponent as to_chars writes it or bare.
TEST(FormatShortest, ReadsBackExactlyInEitherExponentStyle) {
    const struct {
        double value;
        const char* signedText;
        const char* bareText;
    } cases[] = {
        {300, "300", "300"},
        {0.1, "0.1", "0.1"},
        {-0.045, "-0.045", "-0.045"},
        {1e15, "1e+15", "1e15"},
        {9.9e14, "9.9e+14", "9.9e14"},
        {2.5e-7, "2.5e-07", "2.5e-7"},
        {1e100, "1e+100", "1e100"},
        {5e-324, "5e-324", "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308", "1.7976931348623157e308"},
        {699.9000000000906, "699.9000000000906", "699.9000000000906"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signedText);
        EXPECT_EQ(FormatShortest(c.value, ExponentStyle::Signed), c.signedText);
        EXPECT_EQ(FormatShortest(c.value, ExponentStyle::Bare), c.bareText);
        EXPECT_EQ(std::strtod(c.bareText, nullptr), c.value);
        std::string appended = "x=";
        appendShortest(appended, c.value, ExponentStyle::Bare);
        EXPECT_EQ(appended, std::string("x=") + c.bareText);
    }
}

} // namespace
} // namespace quibrel
