#include "decimal_chars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace quibrel {

namespace portable_chars {

namespace {

std::to_chars_result copied(char* first, char* last, std::string_view text) {
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

// Significant digits and exponent: value = d.ddd * 10^exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The fewest digits that read back, and of those the nearest to the value (Dragonbox). {fmt}
// lays them out its own way ("1.5e-07", "0.001", "123", "1.2345e+21"); <charconv> chooses
// between fixed and scientific by length, so only the digits and the point are taken from it.
Digits shortestDigits(double magnitude) {
    std::array<char, 40> text{}; // "0.0001" and 17 digits, or "d." 16 digits "e-308"
    const auto written = fmt::format_to_n(text.data(), text.size(), "{}", magnitude);
    const std::string_view form(text.data(), written.size);
    const std::size_t e = form.find('e');
    const std::string_view mantissa = form.substr(0, e);
    int exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view power = form.substr(e + 1);
        std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(),
                        exponent);
    }
    const std::size_t point = mantissa.find('.');
    const int integerDigits =
        static_cast<int>(point == std::string_view::npos ? mantissa.size() : point);
    Digits result;
    for (const char c : mantissa) {
        if (c != '.') {
            result.digits += c;
        }
    }
    // Leading zeros ("0.001") move the point; trailing ones are dropped by the caller.
    const std::size_t leadingZeros = result.digits.find_first_not_of('0');
    result.digits.erase(0, leadingZeros);
    result.exponent = exponent + integerDigits - 1 - static_cast<int>(leadingZeros);
    return result;
}

} // namespace

std::to_chars_result shortestChars(char* first, char* last, double value) {
    if (std::isnan(value)) {
        return copied(first, last, std::signbit(value) ? "-nan" : "nan");
    }
    const std::string_view sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return copied(first, last, std::string(sign) + "inf");
    }
    if (value == 0) {
        return copied(first, last, std::string(sign) + "0");
    }
    Digits d = shortestDigits(std::fabs(value));
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    const int count = static_cast<int>(d.digits.size());
    const int e = d.exponent;

    std::string scientific(sign);
    scientific += d.digits[0];
    if (count > 1) {
        scientific += '.';
        scientific += d.digits.substr(1);
    }
    scientific += e < 0 ? "e-" : "e+";
    const int magnitudeOfE = e < 0 ? -e : e;
    if (magnitudeOfE < 10) {
        scientific += '0';
    }
    scientific += std::to_string(magnitudeOfE);

    std::string fixed(sign);
    if (e >= 0 && count <= e + 1) {
        // A whole number prints all its exact digits, not the shortest ones padded with zeros:
        // 2^55 is "36028797018963968". As long either way, so written only when it is chosen.
        if (sign.size() + static_cast<std::size_t>(e) + 1 > scientific.size()) {
            return copied(first, last, scientific);
        }
        fmt::format_to(std::back_inserter(fixed), "{:.0f}", std::fabs(value));
    } else if (e >= 0) {
        fixed += d.digits.substr(0, static_cast<std::size_t>(e + 1));
        fixed += '.';
        fixed += d.digits.substr(static_cast<std::size_t>(e + 1));
    } else {
        fixed += "0.";
        fixed.append(static_cast<std::size_t>(-e - 1), '0');
        fixed += d.digits;
    }
    return copied(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

std::to_chars_result formattedChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    // A negative precision means printf's default, as for <charconv>.
    const int digits = precision < 0 ? 6 : precision;
    const auto room = static_cast<std::size_t>(last - first);
    const auto written = format == std::chars_format::fixed
                             ? fmt::format_to_n(first, room, "{:.{}f}", value, digits)
                         : format == std::chars_format::scientific
                             ? fmt::format_to_n(first, room, "{:.{}e}", value, digits)
                             : fmt::format_to_n(first, room, "{:.{}g}", value, digits);
    if (written.size > room) {
        return {last, std::errc::value_too_large};
    }
    return {written.out, std::errc{}};
}

std::from_chars_result parseChars(const char* first, const char* last, double& value) {
    double read = 0;
    const fast_float::from_chars_result result = fast_float::from_chars(first, last, read);
    if (result.ec != std::errc{}) {
        return {result.ptr, result.ec};
    }
    // fast_float reads a magnitude beyond the double range as infinity and one below half the
    // smallest subnormal as 0, where <charconv> says it is out of range.
    const std::string_view text(first, static_cast<std::size_t>(result.ptr - first));
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    const bool written = mantissa.find_first_of("0123456789") != std::string_view::npos;
    const bool nonZero = mantissa.find_first_of("123456789") != std::string_view::npos;
    if ((written && std::isinf(read)) || (nonZero && read == 0)) {
        return {result.ptr, std::errc::result_out_of_range};
    }
    value = read;
    return {result.ptr, std::errc{}};
}

} // namespace portable_chars

#if defined(__cpp_lib_to_chars)

std::to_chars_result shortestChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}

std::to_chars_result formattedChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    return std::to_chars(first, last, value, format, precision);
}

std::from_chars_result parseChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

std::to_chars_result shortestChars(char* first, char* last, double value) {
    return portable_chars::shortestChars(first, last, value);
}

std::to_chars_result formattedChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    return portable_chars::formattedChars(first, last, value, format, precision);
}

std::from_chars_result parseChars(const char* first, const char* last, double& value) {
    return portable_chars::parseChars(first, last, value);
}

#endif

} // namespace quibrel
