#include "number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "decimal_chars.h"
#include "errors.h"
#include "escaped_text.h"

namespace quibrel {

namespace {

constexpr int kSignificantDigits = 15;

// The largest magnitude whose general form reads back: 0x1.ffffffffffffbp+1023 prints as
// "1.79769313486231E308"; the four doubles above it (up to DBL_MAX) round up to
// "1.79769313486232E308", which lies beyond the double range.
constexpr double kLargestReadableBack = 0x1.ffffffffffffbp+1023;

// Significant digits and decimal exponent of a positive finite value: value = 0.d1d2... * 10^e.
// Held in place: the log formats two of these per line, thousands of lines per run.
struct Decimal {
    std::array<char, kSignificantDigits + 2> digits{};
    int count = 0;
    int exponent = 0;
};

// Seventeen correctly rounded significant digits of a positive finite value.
Decimal seventeenDigits(double magnitude) {
    std::array<char, 32> buffer; // "d.dddddddddddddddde+308"
    const auto result = formattedChars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, kSignificantDigits + 1);
    Decimal decimal;
    const char* p = buffer.data();
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            decimal.digits[static_cast<std::size_t>(decimal.count++)] = *p;
        }
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
    decimal.exponent = exponent + 1;
    return decimal;
}

// The 16th significant digit of the exact binary value; 767 digits hold any double's full
// expansion, so to_chars cannot round into it.
char exactSixteenthDigit(double magnitude) {
    std::array<char, 800> buffer; // "d." + 767 digits + "e+308"
    formattedChars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                   std::chars_format::scientific, 767);
    return buffer[kSignificantDigits + 1]; // after the leading digit's '.'
}

// Rounds half up on the exact binary value, where to_chars would round half to even. Seventeen
// rounded digits settle the 15-digit rounding unless they end in "50": only then can the exact
// value lie on either side of the half, and only then is its full expansion consulted.
Decimal roundedTo15Digits(double magnitude) {
    Decimal decimal = seventeenDigits(magnitude);
    const char next = decimal.digits[kSignificantDigits];
    const char last = decimal.digits[kSignificantDigits + 1];
    const bool up = next > '5' || (next == '5' && last != '0') ||
                    (next == '5' && exactSixteenthDigit(magnitude) >= '5');
    decimal.count = kSignificantDigits;
    if (up) {
        int i = kSignificantDigits - 1;
        for (; i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9'; --i) {
            decimal.digits[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
            decimal.digits[0] = '1';
            ++decimal.exponent;
        } else {
            ++decimal.digits[static_cast<std::size_t>(i)];
        }
    }
    while (decimal.count > 1 &&
           decimal.digits[static_cast<std::size_t>(decimal.count - 1)] == '0') {
        --decimal.count;
    }
    return decimal;
}

// The offending text as the message shows it: escaped, since it comes from a file and the
// message goes to a terminal or a window.
std::string quoted(std::string_view text) {
    // Appended piece by piece: GCC 12 at -O3 takes "'" + string&& for an overlapping copy.
    std::string shown = "'";
    shown += escapedText(text);
    shown += '\'';
    return shown;
}

LocalText tooLargeMessage(std::string_view text) {
    return {QT_TRANSLATE_NOOP("quibrel", "%1 は大きすぎて浮動小数点数で表せません"),
            {quoted(text)}};
}

// Below the smallest subnormal: refused like a magnitude too large, since reading it as 0
// would change what the user or the file said.
LocalText tooSmallMessage(std::string_view text) {
    return {QT_TRANSLATE_NOOP("quibrel", "%1 は小さすぎて浮動小数点数で表せません"),
            {quoted(text)}};
}

LocalText floatMessage(std::string_view text) {
    return {QT_TRANSLATE_NOOP("quibrel", "%1 は浮動小数点数ではありません"), {quoted(text)}};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Rough decimal magnitude of a syntactically valid number that from_chars found out of range:
// positive means too large, otherwise too small (a zero is never out of range).
long long decimalMagnitude(std::string_view core) {
    std::size_t i = 0;
    if (core[i] == '-' || core[i] == '+') {
        ++i;
    }
    long long leading = 0; // integer digits from the first non-zero one on
    long long zerosAfterPoint = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    for (; i < core.size() && core[i] != 'e' && core[i] != 'E'; ++i) {
        if (core[i] == '.') {
            afterPoint = true;
        } else if (!afterPoint) {
            seenNonZero = seenNonZero || core[i] != '0';
            leading += seenNonZero ? 1 : 0;
        } else if (!seenNonZero) {
            if (core[i] != '0') {
                seenNonZero = true;
            } else {
                ++zerosAfterPoint;
            }
        }
    }
    long long exponent = 0;
    if (i < core.size()) {
        ++i;
        const bool negative = core[i] == '-';
        if (core[i] == '-' || core[i] == '+') {
            ++i;
        }
        for (; i < core.size(); ++i) {
            exponent = std::min(exponent * 10 + (core[i] - '0'), 1'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    return exponent + (leading > 0 ? leading : -zerosAfterPoint);
}

} // namespace

void appendGeneral(std::string& text, double value) {
    if (value == 0) {
        text += '0';
        return;
    }
    if (std::isnan(value)) {
        text += "NAN";
        return;
    }
    if (std::isinf(value)) {
        text += value > 0 ? "INF" : "-INF";
        return;
    }
    const Decimal decimal = roundedTo15Digits(std::fabs(value));
    const std::string_view d(decimal.digits.data(), static_cast<std::size_t>(decimal.count));
    const int k = decimal.count;
    const int e = decimal.exponent;
    if (value < 0) {
        text += '-';
    }
    if (e > 15 || e < -3) {
        text += d[0];
        if (k > 1) {
            text += '.';
            text += d.substr(1);
        }
        text += 'E';
        std::array<char, 8> exponent;
        text.append(exponent.data(),
                    std::to_chars(exponent.data(), exponent.data() + exponent.size(), e - 1).ptr);
    } else if (e >= 1) {
        if (k <= e) {
            text += d;
            text.append(static_cast<std::size_t>(e - k), '0');
        } else {
            text += d.substr(0, static_cast<std::size_t>(e));
            text += '.';
            text += d.substr(static_cast<std::size_t>(e));
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-e), '0');
        text += d;
    }
}

std::string FormatGeneral(double value) {
    std::string text;
    appendGeneral(text, value);
    return text;
}

double ParseNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }
    std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    if (text.substr(start, 1) == "+") {
        ++start; // from_chars takes no '+'
    }
    int digits = 0;
    int points = 0;
    for (; i < n && (isDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            ++points;
        } else {
            ++digits;
        }
    }
    if (digits == 0 || points > 1) {
        throw ConversionError(floatMessage(text));
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && isDigit(text[i]); ++i) {
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            throw ConversionError(floatMessage(text));
        }
    }
    const std::size_t end = i;
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i != n) {
        throw ConversionError(floatMessage(text));
    }

    const std::string_view core = text.substr(start, end - start);
    double value = 0;
    const auto result = parseChars(core.data(), core.data() + core.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        throw ConversionError(decimalMagnitude(core) > 0 ? tooLargeMessage(text)
                                                         : tooSmallMessage(text));
    }
    if (result.ec != std::errc() || result.ptr != core.data() + core.size() ||
        !std::isfinite(value)) {
        throw ConversionError(floatMessage(text));
    }
    // A value accepted here is saved in the general form after a run, and must open again.
    if (std::fabs(value) > kLargestReadableBack) {
        throw ConversionError(tooLargeMessage(text));
    }
    return value;
}

std::int32_t ParseInteger(std::string_view text) {
    const auto fail = [&] {
        return ConversionError(
            LocalText{QT_TRANSLATE_NOOP("quibrel", "%1 は整数ではありません"), {quoted(text)}});
    };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        throw fail();
    }
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) {
            throw fail();
        }
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 2147483648LL) {
            throw fail();
        }
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        throw fail();
    }
    return static_cast<std::int32_t>(value);
}

void appendShortest(std::string& text, double value, ExponentStyle style) {
    // The longest shortest form: a sign, 17 digits, a point, "e-308".
    std::array<char, 32> buffer{};
    const char* const end = shortestChars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    const std::string_view shortest(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = shortest.find('e');
    if (style == ExponentStyle::Signed || e == std::string_view::npos) {
        text.append(shortest);
        return;
    }
    text.append(shortest.substr(0, e + 1));
    std::size_t digits = e + 1;
    if (shortest[digits] == '-') {
        text += '-';
        ++digits;
    } else if (shortest[digits] == '+') {
        ++digits;
    }
    while (digits + 1 < shortest.size() && shortest[digits] == '0') {
        ++digits;
    }
    text.append(shortest.substr(digits));
}

std::string FormatShortest(double value, ExponentStyle style) {
    std::string text;
    appendShortest(text, value, style);
    return text;
}

void appendFixed(std::string& text, double value, int decimals) {
    // Up to 309 integer digits, a sign, a point and the decimals.
    std::array<char, 400> buffer;
    const auto result = formattedChars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, decimals);
    if (result.ec != std::errc{}) {
        throw std::invalid_argument("too many decimals for the fixed form");
    }
    text.append(buffer.data(), result.ptr);
}

std::string FormatFixed(double value, int decimals) {
    std::string text;
    appendFixed(text, value, decimals);
    return text;
}

} // namespace quibrel
