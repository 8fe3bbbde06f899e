#include "extended_product.h"

#include <bit>
#include <cmath>

namespace quibrel {

namespace {

struct Wide {
    std::uint64_t high;
    std::uint64_t low;
};

Wide multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xffffffffu;
    const std::uint64_t a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu;
    const std::uint64_t b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0;
    const std::uint64_t p01 = a0 * b1;
    const std::uint64_t p10 = a1 * b0;
    const std::uint64_t p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
}

// `value` >> `shift` rounded to nearest even, for 0 < shift < 64.
std::uint64_t roundedShift(std::uint64_t value, int shift) {
    const std::uint64_t kept = value >> shift;
    const std::uint64_t dropped = value & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return kept + ((dropped > half || (dropped == half && (kept & 1) != 0)) ? 1 : 0);
}

} // namespace

double productThrough64Bits(double x, std::uint64_t significand, int exponent) {
    if (x == 0 || !std::isfinite(x)) {
        return x * std::ldexp(static_cast<double>(significand), exponent);
    }
    int xExponent = 0;
    const double fraction = std::frexp(std::fabs(x), &xExponent); // [0.5, 1)
    const auto xSignificand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int scale = xExponent - 53 + exponent;

    // The exact product has 116 or 117 bits: round it to 64.
    const Wide product = multiply(xSignificand, significand);
    const int length = 128 - std::countl_zero(product.high);
    const int shift = length - 64;
    std::uint64_t top = (product.high << (64 - shift)) | (product.low >> shift);
    const std::uint64_t dropped = product.low & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    scale += shift;
    if (dropped > half || (dropped == half && (top & 1) != 0)) {
        ++top;
        if (top == 0) { // carried out of 64 bits: 2^64
            top = std::uint64_t{1} << 63;
            ++scale;
        }
    }
    // Then the 64-bit significand to 53.
    std::uint64_t rounded = roundedShift(top, 11);
    scale += 11;
    const double magnitude = std::ldexp(static_cast<double>(rounded), scale);
    return std::signbit(x) ? -magnitude : magnitude;
}

} // namespace quibrel
