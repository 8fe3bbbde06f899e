// The arithmetic that must give the same digits in every build: the elementary functions
// compiled with the program, and the J -> eV product through a 64-bit significand.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "engine/extended_product.h"
#include "engine/portable_math.h"

namespace quibrel {
namespace {

// Distance in units in the last place between two finite doubles of the same sign.
std::int64_t ulps(double a, double b) {
    const auto ia = std::bit_cast<std::int64_t>(a);
    const auto ib = std::bit_cast<std::int64_t>(b);
    return ia > ib ? ia - ib : ib - ia;
}

// The system library's long double forms are correct to far below a double's last place: each
// function lies within one ulp of the value they round to.
TEST(PortableMath, WithinAnUlpOfTheExtendedPrecisionValue) {
    std::mt19937_64 random(27);
    std::uniform_real_distribution<double> exponents(-708.0, 709.0);
    std::uniform_real_distribution<double> magnitudes(-300.0, 300.0);
    for (int i = 0; i < 20000; ++i) {
        const double x = exponents(random);
        const double positive = std::pow(10.0, magnitudes(random));
        const double small = std::pow(10.0, magnitudes(random) / 20.0 - 5.0);
        EXPECT_LE(ulps(math::exp(x), static_cast<double>(std::exp(static_cast<long double>(x)))), 1)
            << x;
        EXPECT_LE(ulps(math::log(positive),
                       static_cast<double>(std::log(static_cast<long double>(positive)))),
                  1)
            << positive;
        EXPECT_LE(ulps(math::log1p(small),
                       static_cast<double>(std::log1p(static_cast<long double>(small)))),
                  1)
            << small;
        EXPECT_LE(ulps(math::log10(positive),
                       static_cast<double>(std::log10(static_cast<long double>(positive)))),
                  1)
            << positive;
        EXPECT_LE(ulps(math::cbrt(positive),
                       static_cast<double>(std::cbrt(static_cast<long double>(positive)))),
                  1)
            << positive;
        const double base = 1.0 + small * 1e4;
        EXPECT_LE(ulps(math::pow(base, -2.42),
                       static_cast<double>(std::pow(static_cast<long double>(base),
                                                    static_cast<long double>(-2.42)))),
                  1)
            << base;
    }
}

TEST(PortableMath, ExactCasesAndLimits) {
    EXPECT_EQ(math::exp(0.0), 1.0);
    EXPECT_EQ(math::log(1.0), 0.0);
    EXPECT_EQ(math::log1p(0.0), 0.0);
    EXPECT_EQ(math::pow(2.0, 10.0), 1024.0);
    EXPECT_EQ(math::cbrt(27.0), 3.0);
    EXPECT_EQ(math::log10(1000.0), 3.0);
    EXPECT_EQ(math::exp(710.0), HUGE_VAL);
    EXPECT_EQ(math::exp(-746.0), 0.0);
    EXPECT_TRUE(std::isnan(math::log(-1.0)));
    EXPECT_EQ(math::log(0.0), -HUGE_VAL);
}

#if LDBL_MANT_DIG == 64
// Where long double is the x87 format, the portable product is that format's own.
TEST(ProductThrough64Bits, IsTheX87ExtendedProduct) {
    constexpr long double evPerJoule = 6242197253433208572.5L;
    std::mt19937_64 random(1602);
    std::uniform_real_distribution<double> exponents(-300.0, 300.0);
    for (int i = 0; i < 200000; ++i) {
        const double x = (i % 2 == 0 ? 1.0 : -1.0) * std::pow(10.0, exponents(random));
        const double expected = static_cast<double>(static_cast<long double>(x) * evPerJoule);
        ASSERT_EQ(productThrough64Bits(x, 12484394506866417145u, -1), expected) << x;
    }
    // Band edges and Fermi levels in joules, where the program uses it.
    for (double joule = 1e-21; joule < 3e-19; joule = std::nextafter(joule * 1.0001, 1.0)) {
        const double expected = static_cast<double>(static_cast<long double>(joule) * evPerJoule);
        ASSERT_EQ(productThrough64Bits(joule, 12484394506866417145u, -1), expected) << joule;
    }
}
#endif

TEST(ProductThrough64Bits, DoubleRoundingIsKept) {
    // Zero, infinities and NaN pass through the plain product.
    EXPECT_EQ(productThrough64Bits(0.0, 1u << 31 | 1u << 30, 33), 0.0);
    EXPECT_EQ(productThrough64Bits(HUGE_VAL, std::uint64_t{1} << 63, -63), HUGE_VAL);
    EXPECT_TRUE(std::isnan(productThrough64Bits(std::nan(""), std::uint64_t{1} << 63, -63)));
    // 1 * 2^63 * 2^-63 is exact.
    EXPECT_EQ(productThrough64Bits(1.5, std::uint64_t{1} << 63, -63), 1.5);
}

} // namespace
} // namespace quibrel
