// ParseNumber and ParseInteger on arbitrary text, against their grammar written out again here
// and against strtod/strtoll as the value oracle; every accepted number's general form must read
// back to the same form; the input's first eight bytes as a double take the same round trip.
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "files/errors.h"
#include "files/number_format.h"
#include "fuzz_checks.h"

namespace {

using quibrel::ConversionError;
using quibrel::fuzz::require;

// The largest magnitude whose 15-digit general form stays within the double range.
constexpr double kLargestReadableBack = 0x1.ffffffffffffbp+1023;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text between the spaces when `text` is "spaces, sign, digits with at most one point,
// optional exponent, spaces"; empty otherwise.
std::string_view numberCore(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    const std::string_view core = text.substr(first, last - first + 1);
    std::size_t i = (core[0] == '+' || core[0] == '-') ? 1 : 0;
    std::size_t digits = 0;
    std::size_t points = 0;
    for (; i < core.size() && (isDigit(core[i]) || core[i] == '.'); ++i) {
        (core[i] == '.' ? points : digits) += 1;
    }
    if (digits == 0 || points > 1) {
        return {};
    }
    if (i < core.size() && (core[i] == 'e' || core[i] == 'E')) {
        ++i;
        if (i < core.size() && (core[i] == '+' || core[i] == '-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < core.size() && isDigit(core[i])) {
            ++i;
        }
        if (i == exponentStart) {
            return {};
        }
    }
    return i == core.size() ? core : std::string_view{};
}

bool sameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkMessage(const ConversionError& error, std::string_view ending) {
    const std::string_view message = error.what();
    require(message.size() >= ending.size() &&
                message.substr(message.size() - ending.size()) == ending,
            "the message names the failure", message);
    require(quibrel::fuzz::isSafeToShow(message, false), "messages are safe to show", message);
}

// A value a run accepted is saved in its general form; that form must read back to itself.
void checkSavedFormReadsBack(double value) {
    const std::string saved = quibrel::FormatGeneral(value);
    require(!numberCore(saved).empty(), "the general form is in the grammar", saved);
    double reread = 0;
    try {
        reread = quibrel::ParseNumber(saved);
    } catch (const ConversionError& error) {
        quibrel::fuzz::fail("the general form of an accepted value reads back", error.what());
    }
    require(quibrel::FormatGeneral(reread) == saved, "the general form is stable", saved);
    require(std::fabs(reread - value) <= std::fabs(value) * 5.2e-15, "15 digits are kept", saved);
}

void checkParseNumber(const std::string& text) {
    const std::string_view core = numberCore(text);
    double expected = 0;
    bool tooLarge = false;
    bool tooSmall = false;
    if (!core.empty()) {
        const std::string coreText(core);
        errno = 0;
        expected = std::strtod(coreText.c_str(), nullptr);
        tooLarge = std::fabs(expected) > kLargestReadableBack;
        // Rounded to zero although a digit before the exponent is not: an underflow.
        const std::string_view mantissa = core.substr(0, core.find_first_of("eE"));
        tooSmall = expected == 0 && mantissa.find_first_of("123456789") != std::string_view::npos;
    }
    try {
        const double value = quibrel::ParseNumber(text);
        require(!core.empty(), "only the grammar is accepted", text);
        require(!tooLarge, "values whose general form overflows are refused", text);
        require(!tooSmall, "values that underflow to zero are refused", text);
        require(sameDouble(value, expected), "the value is the correctly rounded one", text);
        checkSavedFormReadsBack(value);
    } catch (const ConversionError& error) {
        if (core.empty()) {
            checkMessage(error, " は浮動小数点数ではありません");
        } else if (tooSmall) {
            checkMessage(error, " は小さすぎて浮動小数点数で表せません");
        } else {
            require(tooLarge, "the grammar is accepted unless too large or too small", text);
            checkMessage(error, " は大きすぎて浮動小数点数で表せません");
        }
    }
}

void checkParseInteger(const std::string& text) {
    const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
    std::string_view rest = std::string_view(text).substr(first);
    const bool negative = !rest.empty() && rest[0] == '-';
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        rest.remove_prefix(1);
    }
    bool inGrammar = !rest.empty();
    long double magnitude = 0;
    for (const char c : rest) {
        inGrammar = inGrammar && isDigit(c);
        magnitude = magnitude * 10 + (c - '0');
    }
    const long double expected = negative ? -magnitude : magnitude;
    const bool inRange = expected >= INT32_MIN && expected <= INT32_MAX;
    try {
        const std::int32_t value = quibrel::ParseInteger(text);
        require(inGrammar && inRange, "only 32-bit integers are accepted", text);
        require(value == static_cast<std::int32_t>(expected), "the integer's value", text);
        require(quibrel::ParseInteger(std::to_string(value)) == value, "integers read back", text);
    } catch (const ConversionError& error) {
        require(!(inGrammar && inRange), "every 32-bit integer is accepted", text);
        checkMessage(error, " は整数ではありません");
    }
}

void checkDouble(const std::uint8_t* data) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) {
        return;
    }
    if (std::fabs(value) <= kLargestReadableBack) {
        checkSavedFormReadsBack(value);
        return;
    }
    const std::string saved = quibrel::FormatGeneral(value);
    try {
        quibrel::ParseNumber(saved);
        quibrel::fuzz::fail("the largest doubles are refused, not mangled", saved);
    } catch (const ConversionError& error) {
        checkMessage(error, " は大きすぎて浮動小数点数で表せません");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // strtod, the oracle, reads the decimal point from the locale.
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkParseNumber(text);
    checkParseInteger(text);
    if (size >= sizeof(double)) {
        checkDouble(data);
    }
    return 0;
}
