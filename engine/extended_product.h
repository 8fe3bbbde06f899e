// A product rounded as the x87's 80-bit format rounds it, on any processor.
#pragma once

#include <cstdint>

namespace quibrel {

// x * (significand * 2^exponent) rounded to a 64-bit significand, then to double, both to
// nearest even: what static_cast<double>((long double)x * c) gives where long double is the
// x87 format, for a constant c held exactly in 64 bits. Exact for results in the normal double
// range; zero, infinite and NaN x give x * c in double. `significand` must have its top bit set.
double productThrough64Bits(double x, std::uint64_t significand, int exponent);

} // namespace quibrel
