#include "units.h"

#include "material.h"

namespace quibrel {

double meVToJoule(double meV) {
    return meV * PhysicalConstants::charge * 0.001;
}

double perCm3ToPerM3(double perCm3) {
    return perCm3 * 1000000.0;
}

double jouleToEv(double joule) {
    // 1 / 1.602e-19 to a 64-bit significand; the product is formed in that precision too.
    constexpr long double evPerJoule = 6242197253433208572.5L;
    return static_cast<double>(static_cast<long double>(joule) * evPerJoule);
}

double perM3ToPerCm3(double perM3) {
    return perM3 * 1e-6;
}

} // namespace quibrel
