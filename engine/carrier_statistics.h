// Equilibrium carrier statistics of a compensated, non-degenerate semiconductor.
// Energies in J measured from the valence band edge (Ev = 0), T in K, densities in m^-3.
// The evaluation order of every formula is fixed: the printed digits depend on it.
#pragma once

#include "dopants.h"
#include "limited_exp.h"
#include "material.h"

namespace quibrel {

// Varshni gap Eg0 - alpha T^2 / (T + beta) [J]; also the conduction band edge Ec.
double bandGapJ(const MaterialConstants& material, double temperature);

// Effective density of states of one band, 2 M_C (6.28 m k T / h^2)^(3/2) [m^-3].
// Nc with m_n and M_C, Nv with m_p and M_V (the designed crystals: M_V = M_C).
double bandDensity(double effectiveMass, double valleyCount, double temperature);

// Everything about one temperature that does not depend on the Fermi level.
struct TemperaturePoint {
    double temperature;                  // T [K]
    double kT;                           // k T [J]
    double bandGapJ;                     // Eg(T) = Ec [J]
    double conductionDensity;            // Nc [m^-3]
    double valenceDensity;               // Nv [m^-3]
    std::array<double, 2> donorLevel;    // ED_i = Eg(T) - dEd_i [J]
    std::array<double, 2> acceptorLevel; // EA_i = dEa_i [J]
};

// Gap, band densities and dopant levels at T (T > 0; T = 0 gives infinities).
TemperaturePoint temperaturePoint(const MaterialConstants& material, const DopantSet& dopants,
                                  double temperature);

// The functions below run six times per bisection pass; they are inline so the solver's
// independent temperatures can be interleaved by the compiler and the processor.

// n = exp(-(Eg - EF)/kT) Nc [m^-3].
inline double electronDensity(const TemperaturePoint& point, double fermiLevel,
                              OverflowTally& tally) {
    return limitedExp((-1.0 * (point.bandGapJ - fermiLevel)) / point.kT, tally) *
           point.conductionDensity;
}

// p = exp(-(EF - Ev)/kT) Nv [m^-3].
inline double holeDensity(const TemperaturePoint& point, double fermiLevel, OverflowTally& tally) {
    return limitedExp((-1.0 * (fermiLevel - PhysicalConstants::valenceEdge)) / point.kT, tally) *
           point.valenceDensity;
}

// N_D+ = ND / (2 exp((EF - ED)/kT) + 1) [m^-3]; 0 when the exponential overflows.
inline double ionisedDonorDensity(double density, double level, double fermiLevel, double kT,
                                  OverflowTally& tally) {
    return (1.0 / (limitedExp((fermiLevel - level) / kT, tally) * 2.0 + 1.0)) * density;
}

// N_A- = NA / (4 exp((EA - EF)/kT) + 1) [m^-3]; 0 when the exponential overflows.
inline double ionisedAcceptorDensity(double density, double level, double fermiLevel, double kT,
                                     OverflowTally& tally) {
    return (1.0 / (limitedExp((level - fermiLevel) / kT, tally) * 4.0 + 1.0)) * density;
}

// n + NA1- + NA2-, summed in that order [m^-3].
inline double negativeCharge(const TemperaturePoint& point, const DopantSet& dopants,
                             double fermiLevel, OverflowTally& tally) {
    const double n = electronDensity(point, fermiLevel, tally);
    const double na1 =
        ionisedAcceptorDensity(dopants.na[0], point.acceptorLevel[0], fermiLevel, point.kT, tally);
    const double na2 =
        ionisedAcceptorDensity(dopants.na[1], point.acceptorLevel[1], fermiLevel, point.kT, tally);
    return n + na1 + na2;
}

// p + ND1+ + ND2+, summed in that order [m^-3].
inline double positiveCharge(const TemperaturePoint& point, const DopantSet& dopants,
                             double fermiLevel, OverflowTally& tally) {
    const double p = holeDensity(point, fermiLevel, tally);
    const double nd1 =
        ionisedDonorDensity(dopants.nd[0], point.donorLevel[0], fermiLevel, point.kT, tally);
    const double nd2 =
        ionisedDonorDensity(dopants.nd[1], point.donorLevel[1], fermiLevel, point.kT, tally);
    return p + nd1 + nd2;
}

} // namespace quibrel
