// Doubles to and from decimal characters with the same bytes on every standard library:
// <charconv>'s floating-point forms where the library has them, and where it has not (libc++
// before 17, as WebAssembly builds use) {fmt}'s and fast_float's, made to give exactly what
// <charconv> gives.
#pragma once

#include <charconv>

namespace quibrel {

// std::to_chars(first, last, value): the shortest text that reads back as `value`, fixed or
// scientific whichever is shorter (fixed on a tie): "300", "0.1", "1e-05", "1e+15", "-0",
// "inf", "-nan". Too small a buffer gives errc::value_too_large (33 characters always fit).
std::to_chars_result shortestChars(char* first, char* last, double value);

// std::to_chars(first, last, value, format, precision) for scientific, fixed and general, which
// print as printf's %.*e, %.*f and %.*g in the "C" locale. Too small a buffer gives
// errc::value_too_large.
std::to_chars_result formattedChars(char* first, char* last, double value, std::chars_format format,
                                    int precision);

// std::from_chars(first, last, value) in the general format: an optional '-', decimal digits
// with at most one '.', an optional exponent; also inf, infinity and nan in any case. Reads the
// longest such prefix. Nothing readable gives errc::invalid_argument; a magnitude beyond the
// double range, or one so small it reads as 0, gives errc::result_out_of_range. `value` is left
// alone on any error.
std::from_chars_result parseChars(const char* first, const char* last, double& value);

// The three on {fmt} (shortest digits by Dragonbox, exact digits for a precision) and
// fast_float, built on every library so that they can be held against <charconv> where it has
// them. Neither library looks at the process locale.
namespace portable_chars {
std::to_chars_result shortestChars(char* first, char* last, double value);
std::to_chars_result formattedChars(char* first, char* last, double value, std::chars_format format,
                                    int precision);
std::from_chars_result parseChars(const char* first, const char* last, double& value);
} // namespace portable_chars

} // namespace quibrel
