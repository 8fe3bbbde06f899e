// Where a crystal is doped so heavily that its donors or acceptors no longer act as isolated
// levels: above the Mott density their bound states overlap into an impurity band, the band
// gap narrows and the crystal turns metallic. The model knows none of that, under either
// statistics, so a run above it computes a crystal that does not exist.
#pragma once

#include <optional>

#include "material.h"
#include "run_parameters.h"

namespace quibrel {

// The densities [cm^-3] above which one kind of dopant in a host stops being isolated levels.
struct MottDensities {
    double donors;
    double acceptors;
};

// The Mott densities of the crystal whose constants `host` are (Si, Ge or GaAs); nothing for
// constants of no known crystal.
std::optional<MottDensities> mottDensitiesOf(const MaterialConstants& host);

// Each kind's total density against its Mott density: dopants of two rows of one kind sit
// among each other just as those of one row do.
struct HeavyDoping {
    MaterialCode host = kSilicon;
    double donors = 0;    // ND1 + ND2 [cm^-3]
    double acceptors = 0; // NA1 + NA2 [cm^-3]
    MottDensities mott{};
    bool donorsAbove = false;
    bool acceptorsAbove = false;
    bool any() const { return donorsAbove || acceptorsAbove; }
};

// The check of one run's densities in the crystal it computes with; nothing above (any() false)
// for an unknown crystal or densities that are not numbers.
HeavyDoping heavyDopingOf(const RunParameters& parameters, const MaterialConstants& host);

} // namespace quibrel
