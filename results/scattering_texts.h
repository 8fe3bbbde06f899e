// What people read for each scattering mechanism of transport/scattering_mechanisms.h: its name
// in a legend, its symbol in Matthiessen's rule and its clause in the transport model's
// paragraph. A mechanism without texts here does not compile.
#pragma once

#include <string_view>

#include "transport/scattering_mechanisms.h"

namespace quibrel {

struct ScatteringTexts {
    const char* label;       // marked text, a legend's name: "格子散乱"
    std::string_view symbol; // its mobility in formulas, in every language: "μL"
    const char* model;       // marked text: the mechanism with its formula or its authors
};

ScatteringTexts scatteringTexts(ScatteringMechanism mechanism);

} // namespace quibrel
