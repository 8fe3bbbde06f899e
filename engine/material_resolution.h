// From what the user chose to the numbers a run computes with.
#pragma once

#include <optional>

#include "crystal_values.h"
#include "material_choice.h"

namespace quibrel {

// The constants of `choice` in user units (see CrystalValues): the named built-in crystal, the
// designed crystal of `code` in the chosen set, or, for a name no built-in crystal has (a
// crystal of the user's own), Si's literature constants; the overrides on top. Empty when the
// choice names no crystal and `code` is not 1 to 3.
std::optional<CrystalValues> crystalValuesOf(MaterialCode code, const MaterialChoice& choice);

// The SI constants a run computes with. The designed set of a designed crystal gives exactly
// materialConstantsFor(code), each band override converted and put in its place; anything else
// bandConstantsOf(crystalValuesOf(...)). Empty when crystalValuesOf is.
std::optional<MaterialConstants> materialConstantsOf(MaterialCode code,
                                                     const MaterialChoice& choice);

// The transport parameters of the choice: empty when they are the designed crystal's own (the
// designed choice, or a designed crystal without transport overrides), so the transport model
// takes its table for the run's code.
std::optional<CrystalScattering> chosenScattering(MaterialCode code, const MaterialChoice& choice);

} // namespace quibrel
