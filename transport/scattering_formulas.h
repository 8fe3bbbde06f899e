// The mobility each scattering mechanism alone would leave a carrier kind at one temperature;
// transport/scattering_mechanisms.h lists them for the sum.
#pragma once

#include "engine/scattering_constants.h"

namespace quibrel {

// What scatters the carriers at one temperature, all in cm^-3.
struct ImpurityState {
    double ionised;   // ND+ + NA-
    double neutral;   // (ND - ND+) + (NA - NA-)
    double screening; // free carriers that screen the ions, n + p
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

} // namespace quibrel
