// The {fmt}/fast_float forms stand in for <charconv> where a standard library lacks its
// floating-point half (the WebAssembly build): here they are held against <charconv> itself.
#include <bit>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/decimal_chars.h"

namespace quibrel {
namespace {

#if defined(__cpp_lib_to_chars)

std::string standardShortest(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string libraryShortest(double value) {
    char buffer[64];
    const auto result = portable_chars::shortestChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer, result.ptr);
}

std::string standardFormatted(double value, std::chars_format format, int precision) {
    static char buffer[1000];
    return std::string(buffer,
                       std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr);
}

std::string libraryFormatted(double value, std::chars_format format, int precision) {
    static char buffer[1000];
    const auto result =
        portable_chars::formattedChars(buffer, buffer + sizeof buffer, value, format, precision);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer, result.ptr);
}

// Values where shortest forms are easy to get wrong: powers of two (the doubles below lie
// closer than those above), the switch between fixed and scientific, the ends of the range.
std::vector<double> awkwardValues() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.5,
                                  0.1,
                                  0.3,
                                  300,
                                  1e15,
                                  1e16,
                                  1.5e16,
                                  123456789012345680.0,
                                  0.0001,
                                  0.001,
                                  1e-5,
                                  2.5e-7,
                                  1e21,
                                  1e22,
                                  1e23,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  2.2250738585072009e-308,
                                  DBL_MAX,
                                  -DBL_MAX,
                                  9007199254740993.0,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  1.7976931348623151e308,
                                  HUGE_VAL,
                                  -HUGE_VAL,
                                  std::nan(""),
                                  -std::nan("")};
    for (int e = -1074; e <= 1023; ++e) {
        values.push_back(std::ldexp(1.0, e));
        values.push_back(std::nextafter(std::ldexp(1.0, e), 0.0));
    }
    for (int e = -325; e <= 308; ++e) {
        values.push_back(std::pow(10.0, e));
    }
    std::mt19937_64 random(27);
    for (int i = 0; i < 4000; ++i) {
        values.push_back(std::bit_cast<double>(random())); // any bit pattern, NaNs too
    }
    std::uniform_real_distribution<double> densities(1e10, 1e20);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(densities(random));
    }
    return values;
}

TEST(DecimalChars, ShortestIsTheStandardLibrarysShortest) {
    for (const double value : awkwardValues()) {
        ASSERT_EQ(libraryShortest(value), standardShortest(value))
            << std::bit_cast<std::uint64_t>(value);
    }
}

TEST(DecimalChars, FormsWithAPrecisionAreTheStandardLibrarys) {
    const struct {
        std::chars_format format;
        int precision;
    } forms[] = {{std::chars_format::scientific, 16},  {std::chars_format::scientific, 2},
                 {std::chars_format::scientific, 767}, {std::chars_format::fixed, 3},
                 {std::chars_format::fixed, 8},        {std::chars_format::general, 3},
                 {std::chars_format::general, 4}};
    const std::vector<double> values = awkwardValues();
    for (const auto& form : forms) {
        for (std::size_t i = 0; i<values.size(); i += form.precision> 100 ? 7 : 1) {
            const double value = values[i];
            if (form.format == std::chars_format::fixed && std::fabs(value) > 1e30) {
                continue; // long but plain; the small ones carry the rounding
            }
            ASSERT_EQ(libraryFormatted(value, form.format, form.precision),
                      standardFormatted(value, form.format, form.precision))
                << std::bit_cast<std::uint64_t>(value) << " precision " << form.precision;
        }
    }
}

TEST(DecimalChars, ReadingIsTheStandardLibrarys) {
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "1",
                                      "+1",
                                      " 1",
                                      "1.",
                                      ".5",
                                      ".",
                                      "-",
                                      "",
                                      "1e",
                                      "1e+",
                                      "1e+5",
                                      "1E-5x",
                                      "1.5.5",
                                      "0x10",
                                      "inf",
                                      "-Inf",
                                      "infinity",
                                      "INFINITYx",
                                      "nan",
                                      "nan(123)",
                                      "nan(",
                                      "-nanx",
                                      "1e400",
                                      "-1e400",
                                      "1e-400",
                                      "2e-324",
                                      "3e-324",
                                      "1e-320",
                                      "0e-999",
                                      "1.7976931348623157e308",
                                      "1.7976931348623159e308",
                                      "4.9406564584124654e-324",
                                      "2.4703282292062328e-324",
                                      "12,5"};
    for (const double value : awkwardValues()) {
        texts.push_back(standardShortest(value));
        texts.push_back(standardFormatted(value, std::chars_format::scientific, 20));
    }
    for (const std::string& text : texts) {
        double standard = -7.0;
        double library = -7.0;
        const auto s = std::from_chars(text.data(), text.data() + text.size(), standard);
        const auto l = portable_chars::parseChars(text.data(), text.data() + text.size(), library);
        ASSERT_EQ(l.ec, s.ec) << text;
        ASSERT_EQ(l.ptr, s.ptr) << text;
        if (std::isnan(standard)) {
            ASSERT_TRUE(std::isnan(library)) << text;
            ASSERT_EQ(std::signbit(library), std::signbit(standard)) << text;
        } else {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(library), std::bit_cast<std::uint64_t>(standard))
                << text;
        }
    }
}

#endif

// A decimal comma in the process locale (as Qt sets it from the environment) changes nothing.
TEST(DecimalChars, IndependentOfTheProcessLocale) {
    const char* const commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"};
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            break;
        }
    }
    char buffer[64];
    const std::string shortest(
        buffer, portable_chars::shortestChars(buffer, buffer + sizeof buffer, 12.5).ptr);
    const std::string fixed(buffer, portable_chars::formattedChars(buffer, buffer + sizeof buffer,
                                                                   0.5, std::chars_format::fixed, 3)
                                        .ptr);
    double value = 0;
    const std::string text = "2.25";
    portable_chars::parseChars(text.data(), text.data() + text.size(), value);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(shortest, "12.5");
    EXPECT_EQ(fixed, "0.500");
    EXPECT_EQ(value, 2.25);
}

} // namespace
} // namespace quibrel
