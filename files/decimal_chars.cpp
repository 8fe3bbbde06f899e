#include "decimal_chars.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include <locale.h>

#include "engine/ascii_case.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// The JavaScript engine's own shortest form of a double (Number.prototype.toString: the fewest
// digits that read back, the nearest of them), which C's printf can only find by trying each
// length; under WebAssembly that search cost a hundred times a whole row of the sweep.
// Writes at most `size` bytes with the '\0' and returns the count without it.
// clang-format off
EM_JS(int, quibrel_javascript_shortest, (double value, char* text, int size), {
    return stringToUTF8(value.toString(), text, size);
});
// clang-format on
#endif

namespace quibrel {

namespace c_library_chars {

namespace {

// printf and strtod follow LC_NUMERIC, which a Qt program takes from the environment; the
// "C" locale is switched in for this thread only, for the one call.
class CNumericLocale {
  public:
    CNumericLocale() : previous_(::uselocale(cLocale())) {}
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;
    ~CNumericLocale() { ::uselocale(previous_); }

  private:
    static locale_t cLocale() {
        static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
        return locale;
    }
    locale_t previous_;
};

// Wide enough for %.767e of any double (sign, digit, point, 767 digits, "e+308") and for %.60f
// of DBL_MAX; a longer text is refused as not fitting.
using Buffer = std::array<char, 800>;

std::to_chars_result copied(char* first, char* last, std::string_view text) {
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

double readBack(const char* text) {
    const CNumericLocale c;
    return std::strtod(text, nullptr);
}

// Significant digits and exponent: value = d.ddd * 10^exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// `count` significant digits of a positive finite value, correctly rounded (half to even).
[[maybe_unused]] Digits rounded(double magnitude, int count) {
    Buffer buffer{};
    {
        const CNumericLocale c;
        std::snprintf(buffer.data(), buffer.size(), "%.*e", count - 1, magnitude);
    }
    Digits result;
    const char* p = buffer.data();
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            result.digits += *p;
        }
    }
    result.exponent = std::atoi(p + 1);
    return result;
}

[[maybe_unused]] bool readsBackAs(const Digits& candidate, double magnitude) {
    const std::string text =
        candidate.digits + 'e' +
        std::to_string(candidate.exponent - static_cast<int>(candidate.digits.size()) + 1);
    return readBack(text.c_str()) == magnitude;
}

// The neighbours of a correctly rounded n-digit decimal among n-digit decimals, one unit of
// its last digit up and down.
[[maybe_unused]] Digits stepped(Digits d, int direction) {
    std::string& s = d.digits;
    if (direction > 0) {
        int i = static_cast<int>(s.size()) - 1;
        for (; i >= 0 && s[static_cast<std::size_t>(i)] == '9'; --i) {
            s[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
            s.insert(s.begin(), '1');
            s.pop_back();
            ++d.exponent;
        } else {
            ++s[static_cast<std::size_t>(i)];
        }
        return d;
    }
    if (s.find_first_not_of('0', 1) == std::string::npos && s[0] == '1') {
        // 10...0 steps down into the decade below: 99...9, one power of ten lower.
        s.assign(s.size(), '9');
        --d.exponent;
        return d;
    }
    int i = static_cast<int>(s.size()) - 1;
    for (; s[static_cast<std::size_t>(i)] == '0'; --i) {
        s[static_cast<std::size_t>(i)] = '9';
    }
    --s[static_cast<std::size_t>(i)];
    return d;
}

// The fewest digits that read back, and of those the nearest to the value. Usually the
// correctly rounded ones; beside a power of two, where the doubles below lie closer than those
// above, the neighbour on the far side can read back when the nearest does not.
Digits shortestDigits(double magnitude) {
#if defined(__EMSCRIPTEN__)
    // "1.5e-7", "0.001", "123", "1.2345e+21": the digits and where the point goes.
    std::array<char, 40> text{};
    const int length =
        quibrel_javascript_shortest(magnitude, text.data(), static_cast<int>(text.size()));
    const std::string_view form(text.data(), static_cast<std::size_t>(length));
    const std::size_t e = form.find('e');
    const std::string_view mantissa = form.substr(0, e);
    Digits result;
    const int exponent = e == std::string_view::npos ? 0 : std::atoi(form.data() + e + 1);
    const std::size_t point = mantissa.find('.');
    const int integerDigits =
        static_cast<int>(point == std::string_view::npos ? mantissa.size() : point);
    for (const char c : mantissa) {
        if (c != '.') {
            result.digits += c;
        }
    }
    // Leading zeros ("0.001") move the point; trailing ones are dropped by the caller.
    const std::size_t first = result.digits.find_first_not_of('0');
    result.digits.erase(0, first);
    result.exponent = exponent + integerDigits - 1 - static_cast<int>(first);
    return result;
#else
    for (int count = 1; count < 17; ++count) {
        const Digits nearest = rounded(magnitude, count);
        if (readsBackAs(nearest, magnitude)) {
            return nearest;
        }
        for (const int direction : {1, -1}) {
            const Digits other = stepped(nearest, direction);
            if (readsBackAs(other, magnitude)) {
                return other;
            }
        }
    }
    return rounded(magnitude, 17);
#endif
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
    if (e >= 0) {
        if (count <= e + 1) {
            // A whole number prints all its exact digits, not the shortest ones padded with
            // zeros: 2^55 is "36028797018963968". As long either way.
            Buffer exact{};
            const CNumericLocale c;
            std::snprintf(exact.data(), exact.size(), "%.0f", std::fabs(value));
            fixed += exact.data();
        } else {
            fixed += d.digits.substr(0, static_cast<std::size_t>(e + 1));
            fixed += '.';
            fixed += d.digits.substr(static_cast<std::size_t>(e + 1));
        }
    } else {
        fixed += "0.";
        fixed.append(static_cast<std::size_t>(-e - 1), '0');
        fixed += d.digits;
    }
    return copied(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

std::to_chars_result formattedChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    const char* form = format == std::chars_format::fixed        ? "%.*f"
                       : format == std::chars_format::scientific ? "%.*e"
                                                                 : "%.*g";
    // Written to a scratch buffer first: snprintf ends with a '\0' that to_chars does not write.
    Buffer text{};
    int length = 0;
    {
        const CNumericLocale c;
        length = std::snprintf(text.data(), text.size(), form, precision, value);
    }
    if (length < 0 || static_cast<std::size_t>(length) >= text.size()) {
        return {last, std::errc::value_too_large};
    }
    return copied(first, last, std::string_view(text.data(), static_cast<std::size_t>(length)));
}

std::from_chars_result parseChars(const char* first, const char* last, double& value) {
    const std::string_view text(first, static_cast<std::size_t>(last - first));
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    const auto lower = [&](std::size_t at) { return asciiLower(text[at]); };
    const auto startsWithWord = [&](std::size_t at, std::string_view word) {
        if (text.size() - at < word.size()) {
            return false;
        }
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (lower(at + k) != word[k]) {
                return false;
            }
        }
        return true;
    };
    const bool negative = i == 1;
    if (startsWithWord(i, "inf")) {
        i += startsWithWord(i, "infinity") ? 8 : 3;
        value = negative ? -HUGE_VAL : HUGE_VAL;
        return {first + i, std::errc{}};
    }
    if (startsWithWord(i, "nan")) {
        i += 3;
        // An optional (n-char-sequence): letters, digits and '_' in parentheses.
        if (i < text.size() && text[i] == '(') {
            std::size_t k = i + 1;
            while (k < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[k])) != 0 || text[k] == '_')) {
                ++k;
            }
            if (k < text.size() && text[k] == ')') {
                i = k + 1;
            }
        }
        value = negative ? -std::nan("") : std::nan("");
        return {first + i, std::errc{}};
    }
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    std::size_t digits = 0;
    for (; isDigit(i); ++i) {
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; isDigit(i); ++i) {
            ++digits;
        }
    }
    if (digits == 0) {
        return {first, std::errc::invalid_argument};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            ++k;
        }
        if (isDigit(k)) {
            for (; isDigit(k); ++k) {
            }
            i = k;
        }
    }
    const std::string number(text.substr(0, i));
    double read = 0;
    {
        const CNumericLocale c;
        errno = 0;
        read = std::strtod(number.c_str(), nullptr);
    }
    // strtod reports ERANGE for subnormal results too; <charconv> only for what cannot be held.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) {
        return {first + i, std::errc::result_out_of_range};
    }
    value = read;
    return {first + i, std::errc{}};
}

} // namespace c_library_chars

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
    return c_library_chars::shortestChars(first, last, value);
}

std::to_chars_result formattedChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    return c_library_chars::formattedChars(first, last, value, format, precision);
}

std::from_chars_result parseChars(const char* first, const char* last, double& value) {
    return c_library_chars::parseChars(first, last, value);
}

#endif

} // namespace quibrel
