#include "scattering_formulas.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/material.h"
#include "engine/portable_math.h"

namespace quibrel {

namespace {

// The scattering formulas want the true 2 pi and the vacuum permittivity; k and q stay the
// model's own so that kT matches the carrier statistics.
constexpr double kFreeMass = 9.109e-31;                  // [kg], as the material table's masses
constexpr double kVacuumPermittivity = 8.8541878128e-12; // [F/m]
constexpr double kReducedPlanck = PhysicalConstants::planck / (2.0 * std::numbers::pi);
constexpr double kCm3PerM3 = 1e-6;
constexpr double kCm2PerM2 = 1e4;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// 2^(7/2) (4 pi eps)^2 (kT)^(3/2) / (pi^(3/2) q^3 m^(1/2)): both Coulomb formulas are this over
// N times their logarithm [m^-1 V^-1 s^-1].
double coulombPrefactor(double mass, double permittivity, double kT) {
    const double q = PhysicalConstants::charge;
    const double fourPiEps = 4.0 * std::numbers::pi * permittivity;
    return math::pow(2.0, 3.5) * (fourPiEps * fourPiEps) * (kT * std::sqrt(kT)) /
           (std::numbers::pi * std::sqrt(std::numbers::pi) * (q * q * q) * std::sqrt(mass));
}

// ln(1 + b) - b / (1 + b); the series below 1e-3, where the difference would cancel away.
double brooksHerringLogarithm(double b) {
    if (b < 1e-3) {
        return b * b * (0.5 - b * (2.0 / 3.0 - b * 0.75));
    }
    return math::log1p(b) - b / (1.0 + b);
}

} // namespace

double latticeMobility(const CarrierScattering& carrier, double temperature) {
    return carrier.latticeMobility300 * math::pow(temperature / 300.0, -carrier.latticeExponent);
}

double ionisedImpurityMobility(const CarrierScattering& carrier, double relativePermittivity,
                               double temperature, double ionised, double screening) {
    if (!(ionised > 0.0)) {
        return kInfinity;
    }
    const double q = PhysicalConstants::charge;
    const double mass = carrier.conductivityMass * kFreeMass;
    const double permittivity = relativePermittivity * kVacuumPermittivity;
    const double kT = PhysicalConstants::boltzmann * temperature;
    const double ions = ionised / kCm3PerM3;
    const double prefactor = coulombPrefactor(mass, permittivity, kT) / ions;

    const double spacing = 12.0 * std::numbers::pi * permittivity * kT / (q * q * math::cbrt(ions));
    const double conwellWeisskopf = prefactor / math::log1p(spacing * spacing);

    double mobility = conwellWeisskopf;
    const double carriers = screening / kCm3PerM3;
    if (carriers > 0.0) {
        const double b = 24.0 * mass * permittivity * (kT * kT) /
                         (kReducedPlanck * kReducedPlanck * (q * q) * carriers);
        const double brooksHerring = prefactor / brooksHerringLogarithm(b);
        if (brooksHerring > mobility) {
            mobility = brooksHerring;
        }
    }
    return mobility * carrier.impurityFit * kCm2PerM2;
}

double neutralImpurityMobility(const CarrierScattering& carrier, double relativePermittivity,
                               double neutral) {
    if (!(neutral > 0.0)) {
        return kInfinity;
    }
    const double q = PhysicalConstants::charge;
    const double mass = carrier.conductivityMass * kFreeMass;
    const double permittivity = relativePermittivity * kVacuumPermittivity;
    const double hbar3 = kReducedPlanck * kReducedPlanck * kReducedPlanck;
    return (q * q * q) * mass /
           (80.0 * std::numbers::pi * permittivity * hbar3 * (neutral / kCm3PerM3)) * kCm2PerM2;
}

} // namespace quibrel
