// The numbers of an energy-band picture at one temperature of a finished sweep: the band
// edges, the Fermi level, the dopant levels with their ionised fractions, the occupancy f(E)
// and the electrons and holes over energy in their bands. Energies in eV above the valence
// band edge (Ev = 0), as the rows give them; everything is made from the row's own T and EF
// with the model's constants, so the picture shows the state the sweep solved.
#pragma once

#include <span>
#include <vector>

#include "engine/material.h"
#include "engine/run_parameters.h"
#include "engine/run_settings.h"
#include "engine/statistics.h"
#include "engine/sweep.h"

namespace quibrel {

enum class DopantKind { Donor, Acceptor };

struct DopantLevel {
    DopantKind kind;
    int number;      // the row of its kind: 1 or 2
    double energyEv; // ED_i = Eg(T) - dEd_i or EA_i = dEa_i [eV above Ev]
    double density;  // ND_i or NA_i [cm^-3]
    // ND+/ND = 1/(1 + 2 e^((EF - ED)/kT)) or NA-/NA = 1/(1 + 4 e^((EA - EF)/kT)), 0 to 1.
    double ionisedFraction;
};

struct EnergySample {
    double energyEv;
    double value;
};

// One band's carriers over energy: n(E) = g(E) f(E) above Ec or p(E) = g(E) (1 - f(E)) below
// Ev, with the model's density of states g(E) = (2/sqrt(pi)) N (|E - edge|)^(1/2) / (kT)^(3/2),
// whose integral against Boltzmann's occupancy is N e^eta, the band's density as the engine
// computes it.
struct BandCarriers {
    // From the band edge into the band, spaced evenly in sqrt|E - edge| (closest at the edge,
    // where the distribution rises steeply), up to where it has fallen below 1e-7 of its peak
    // or to the end of the range; values relative to the largest sample, 0 to 1.
    std::vector<EnergySample> distribution;
    // The density of states over the band's part of the range, relative to its value at the
    // range end, 0 to 1.
    std::vector<EnergySample> densityOfStates;
    // The density per energy of value 1 in `distribution` [cm^-3 eV^-1]; 0 where the band's
    // carriers underflow.
    double peakDensity = 0;
};

struct EnergyRange {
    double bottomEv;
    double topEv;
};

struct BandPicture {
    ResultRow row;
    Statistics statistics = Statistics::Boltzmann;
    double kTEv = 0;             // k T [eV]
    double conductionEdgeEv = 0; // Ec = Eg(T)
    double valenceEdgeEv = 0;    // Ev = 0
    // The rows with a density other than 0 (a row switched off holds 0): donors 1, 2, then
    // acceptors 1, 2.
    std::vector<DopantLevel> levels;
    EnergyRange range{};
    // The Fermi-Dirac occupancy 1/(1 + e^((E - EF)/kT)) at evenly spaced energies over the
    // whole range, bottom first.
    std::vector<EnergySample> occupancy;
    BandCarriers electrons; // above Ec
    BandCarriers holes;     // below Ev
};

// One energy range for every temperature of a sweep, so that stepping through them keeps the
// axis still: from Ev less a margin to the widest gap plus the margin, widened to take in every
// dopant level and every Fermi level. The margin is 6 kT at the hottest row, kept between
// 0.25 eV and 0.5 eV. No rows give the margin around Ev = 0 alone.
EnergyRange bandPictureRange(std::span<const ResultRow> rows, const RunParameters& parameters);

// The picture of `row` (T > 0 and a finite EF, as a sweep's rows have) of a run made with
// `settings`. Its statistics choose the occupancy of the band distributions: Fermi-Dirac's, or
// Boltzmann's e^(-(E - EF)/kT) the Boltzmann model computes with; the dopant occupancies are
// the same in both. `occupancySamples` (at least 2; fewer count as 2) energies for f(E) across
// `range` [eV]; the distributions take a fixed number of their own.
BandPicture bandPicture(const ResultRow& row, const RunSettings& settings, const EnergyRange& range,
                        int occupancySamples);

} // namespace quibrel
