// Number <-> text forms of the program. Decimal separator is always '.', whatever the
// process locale (Qt sets LC_NUMERIC from the environment), so none of these use it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quibrel {

// General form with 15 significant digits, halves rounded up on the exact binary value:
// "0", "12.5", "0.0001", "1E-5", "1.23456789012346E15". Infinities give "INF"/"-INF" and NaN
// "NAN" (never produced from parsed input).
std::string FormatGeneral(double value);
// FormatGeneral's text appended to `text`, for texts built of many numbers.
void appendGeneral(std::string& text, double value);

// Spaces, optional sign, digits with at most one '.', optional exponent (E/e, sign, digits),
// spaces. Anything else throws ConversionError "'%s' は浮動小数点数ではありません". A magnitude
// whose general form would not read back throws ConversionError "'%s' は大きすぎて浮動小数点数で
// 表せません": beyond the double range, and the four largest doubles of each sign (from
// 1.7976931348623151e308), whose 15-digit form rounds past DBL_MAX; so every accepted value
// survives FormatGeneral then ParseNumber. A non-zero magnitude below the smallest subnormal
// (about 4.9e-324, "1e-400") throws ConversionError "'%s' は小さすぎて浮動小数点数で表せません"
// rather than reading as 0. The text in a message is shown escaped (see escapedText).
double ParseNumber(std::string_view text);

// Leading spaces, optional sign, decimal digits, nothing after; within 32 bits. Else throws
// ConversionError "'%s' は整数ではありません", the text shown escaped.
std::int32_t ParseInteger(std::string_view text);

// How the shortest round-trip form writes an exponent: Signed as C++'s to_chars, "1e+15" and
// "2.5e-07"; Bare without '+' or leading zeros, "1e15" and "2.5e-7".
enum class ExponentStyle { Signed, Bare };

// The shortest text that reads back as exactly `value`, fixed or scientific whichever is
// shorter: "300", "0.1", "1e+15" (or "1e15"). For numbers meant to be read by other programs;
// infinities give "inf" and "-inf", NaN "nan".
std::string FormatShortest(double value, ExponentStyle style);
// FormatShortest's text appended to `text`.
void appendShortest(std::string& text, double value, ExponentStyle style);

// Fixed-point with `decimals` decimals, rounded to nearest on the exact binary value, like
// printf("%.3f") in the C locale.
std::string FormatFixed(double value, int decimals);
// FormatFixed's text appended to `text`. More than about 60 decimals overflows its 400-character
// buffer and throws std::invalid_argument (the program uses 3 and 8).
void appendFixed(std::string& text, double value, int decimals);

} // namespace quibrel
