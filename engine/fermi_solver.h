// The Fermi level of one temperature by bisection on charge neutrality.
#pragma once

#include <span>

#include "carrier_statistics.h"

namespace quibrel {

inline constexpr int kBisectionLimit = 100;         // passes
inline constexpr double kNeutralityTolerance = 1e8; // |pos - neg| [m^-3], i.e. 100 cm^-3

// The solved temperature. Energies in J from Ev = 0, densities in m^-3.
struct SimulationState {
    double temperature = 0; // T [K]
    double bandGapJ = 0;    // Eg(T) = Ec [J]
    std::array<double, 2> donorLevel{};
    std::array<double, 2> acceptorLevel{};
    double upper = 0; // bracket ends after the last pass [J]
    double lower = 0;
    double fermiLevelJ = 0; // EF: the midpoint of the last pass made [J]
    int passes = 0;         // 1 to kBisectionLimit
    double electrons = 0;   // n at EF
    double holes = 0;       // p at EF
    int overflows = 0;      // exponentials that overflowed to +inf while solving
};

// Solves temperature T > 0 (T <= 0 gives meaningless but finite-time results: at most
// kBisectionLimit passes). EF always lies in [0, Eg(T)].
SimulationState solveTemperature(const MaterialConstants& material, const DopantSet& dopants,
                                 double temperature);

// Solves temperatures[i] into states[i] (the spans must have the same size). Each state is
// bit for bit what solveTemperature gives; several temperatures are bisected side by side so
// their independent dependency chains overlap in the processor.
void solveTemperatures(const MaterialConstants& material, const DopantSet& dopants,
                       std::span<const double> temperatures, std::span<SimulationState> states);

} // namespace quibrel
