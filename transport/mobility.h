// The drift mobility of one carrier kind at one temperature: lattice, ionised-impurity and
// neutral-impurity scattering, each kept beside their sum.
#pragma once

#include "transport/crystal_scattering.h"

namespace quibrel {

// What scatters the carriers at one temperature, all in cm^-3.
struct ImpurityState {
    double ionised;   // ND+ + NA-
    double neutral;   // (ND - ND+) + (NA - NA-)
    double screening; // free carriers that screen the ions, n + p
};

// Each mechanism's own mobility and their sum by Matthiessen's rule, in cm^2/V s. A mechanism
// that is absent (no impurities of that kind) holds +inf.
struct MobilityParts {
    double lattice;
    double ionised;
    double neutral;
    double total;
};

// mu_L300 (T / 300 K)^-theta [cm^2/V s] at T [K] > 0.
double latticeMobility(const CarrierScattering& carrier, double temperature);

// Scattering off `ionised` [cm^-3] charged impurities at T [K] > 0, their Coulomb potential cut
// off at the shorter of the carriers' screening length (Brooks-Herring, screened by `screening`
// [cm^-3] carriers) and half the impurity spacing (Conwell-Weisskopf): the larger of the two
// mobilities, times the crystal's fitted factor [cm^2/V s]. No ions give +inf; no screening
// carriers leave Conwell-Weisskopf alone.
double ionisedImpurityMobility(const CarrierScattering& carrier, double relativePermittivity,
                               double temperature, double ionised, double screening);

// Erginsoy's scattering off `neutral` [cm^-3] hydrogen-like impurities, q^3 m / (80 pi eps
// hbar^3 N0), independent of T [cm^2/V s]; no neutral impurities give +inf.
double neutralImpurityMobility(const CarrierScattering& carrier, double relativePermittivity,
                               double neutral);

// Matthiessen's rule: 1 / (1/lattice + 1/ionised + 1/neutral), in that order [cm^2/V s].
double matthiessenSum(double lattice, double ionised, double neutral);

// All three mechanisms and their sum at T [K] > 0.
MobilityParts carrierMobility(const CarrierScattering& carrier, double relativePermittivity,
                              double temperature, const ImpurityState& impurities);

} // namespace quibrel
