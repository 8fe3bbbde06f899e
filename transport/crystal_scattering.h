// What the mobility model needs to know of each host crystal, with where each number comes from.
#pragma once

#include "engine/material.h"
#include "engine/scattering_constants.h"

namespace quibrel {

// The parameters of crystal `code` (1 Si, 2 Ge, 3 GaAs); any other code throws
// std::invalid_argument.
CrystalScattering crystalScatteringFor(MaterialCode code);

} // namespace quibrel
