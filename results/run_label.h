// A run named in a few words, for the legends of kept runs and the comparison of their fits.
#pragma once

#include <string>

#include "engine/run_settings.h"
#include "files/text_catalogue.h"

namespace quibrel {

// The host crystal, then each dopant row with a density other than 0, donors first, as
// "Si ND1=1E16 ⊿ED1=45 NA1=1E15 ⊿EA1=45" (⊿ as on the input panel): densities in cm^-3 and
// levels in meV, in the program's general number form (FormatGeneral). An unknown crystal code
// is written as its number; a designed crystal with the literature constants is marked so in the
// language of `texts` ("Si 文献値"). A Fermi-Dirac run ends with " FD", so that it stands apart
// from a Boltzmann run of the same sample, the designed model, which has no mark. UTF-8.
std::string runLabel(const RunSettings& settings, const TextCatalogue& texts);

} // namespace quibrel
