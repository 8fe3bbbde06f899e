#include "number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "errors.h"

namespace quibrel {

namespace {

constexpr int kSignificantDigits = 15;

// Significant digits and decimal exponent of a positive finite value: value = 0.d1d2... * 10^e.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Splits to_chars' scientific output "d.ddde+XX" into digits and the 0.d1d2... exponent.
Decimal scientificDigits(double magnitude, int precision) {
    std::array<char, 800> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, precision);
    Decimal decimal;
    const char* p = buffer.data();
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            decimal.digits.push_back(*p);
        }
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
    decimal.exponent = exponent + 1;
    return decimal;
}

// Rounds half up on the exact binary value, where to_chars would round half to even. Seventeen
// rounded digits settle the 15-digit rounding unless they end in "50": only then can the exact
// value lie on either side of the half, and only then is its full expansion consulted.
Decimal roundedTo15Digits(double magnitude) {
    Decimal decimal = scientificDigits(magnitude, kSignificantDigits + 1);
    const char next = decimal.digits[kSignificantDigits];
    bool up = next > '5' || (next == '5' && decimal.digits[kSignificantDigits + 1] != '0');
    if (next == '5' && decimal.digits[kSignificantDigits + 1] == '0') {
        // 767 digits hold the exact expansion of any double.
        up = scientificDigits(magnitude, 767).digits[kSignificantDigits] >= '5';
    }
    decimal.digits.resize(kSignificantDigits);
    if (!up) {
        return decimal;
    }
    int i = kSignificantDigits - 1;
    for (; i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9'; --i) {
        decimal.digits[static_cast<std::size_t>(i)] = '0';
    }
    if (i < 0) {
        decimal.digits.insert(decimal.digits.begin(), '1');
        decimal.digits.pop_back();
        ++decimal.exponent;
    } else {
        ++decimal.digits[static_cast<std::size_t>(i)];
    }
    return decimal;
}

// The offending text as the message shows it. A NUL byte would cut the message short
// wherever it is read as a C string, so it is shown as U+FFFD.
std::string quoted(std::string_view text) {
    std::string result = "'";
    for (const char c : text) {
        if (c == '\0') {
            result += "\xEF\xBF\xBD";
        } else {
            result += c;
        }
    }
    return result + "'";
}

std::string floatMessage(std::string_view text) {
    return quoted(text) + " は浮動小数点数ではありません";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Rough decimal magnitude of a syntactically valid number that from_chars found out of range:
// positive means too large, otherwise too small.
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

std::string FormatGeneral(double value) {
    if (value == 0) {
        return "0";
    }
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    Decimal decimal = roundedTo15Digits(std::fabs(value));
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    const std::string& d = decimal.digits;
    const int k = static_cast<int>(d.size());
    const int e = decimal.exponent;

    std::string text = value < 0 ? "-" : "";
    if (e > 15 || e < -3) {
        text += d[0];
        if (k > 1) {
            text += '.';
            text.append(d, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    } else if (e >= 1) {
        if (k <= e) {
            text += d;
            text.append(static_cast<std::size_t>(e - k), '0');
        } else {
            text.append(d, 0, static_cast<std::size_t>(e));
            text += '.';
            text.append(d, static_cast<std::size_t>(e));
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-e), '0');
        text += d;
    }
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
    const auto result = std::from_chars(core.data(), core.data() + core.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (decimalMagnitude(core) > 0) {
            throw ConversionError(quoted(text) + " は大きすぎて浮動小数点数で表せません");
        }
        return core[0] == '-' ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != core.data() + core.size() ||
        !std::isfinite(value)) {
        throw ConversionError(floatMessage(text));
    }
    return value;
}

std::int32_t ParseInteger(std::string_view text) {
    const auto fail = [&] { return ConversionError(quoted(text) + " は整数ではありません"); };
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

std::string FormatFixed(double value, int decimals) {
    // Up to 309 integer digits, a sign, a point and the decimals.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return {buffer.data(), result.ptr};
}

} // namespace quibrel
