// The note on a run doped above its host's Mott density: what the model leaves out there, and
// that Fermi-Dirac statistics do not put it back.
#pragma once

#include "files/text_catalogue.h"

#include <string>

#include "engine/heavy_doping.h"

namespace quibrel {

// One paragraph (UTF-8, no line breaks), naming the crystal as doping.crystal does (a record's
// name or an own crystal's): each kind of dopant above its Mott density with its
// density and that figure [cm^-3]; that the dopant levels then merge into an impurity band
// and the crystal turns metallic; that the model has isolated levels only, with no impurity
// band, no band-gap narrowing and no metal-insulator transition; and that Fermi-Dirac statistics
// set right only the statistics of degenerate carriers. Empty when nothing is above.
std::string heavyDopingWarningText(const HeavyDoping& doping,
                                   const TextCatalogue& texts = sourceTexts());

} // namespace quibrel
