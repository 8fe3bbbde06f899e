// The four dopant rows of a run in SI units.
#pragma once

#include <array>

namespace quibrel {

// A row that is switched off holds level 0 and density 0 and then contributes nothing.
struct DopantSet {
    std::array<double, 2> deltaEd{}; // Ec - ED_i [J]
    std::array<double, 2> deltaEa{}; // EA_i - Ev [J]
    std::array<double, 2> nd{};      // donor densities [m^-3]
    std::array<double, 2> na{};      // acceptor densities [m^-3]
};

} // namespace quibrel
