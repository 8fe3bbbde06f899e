// Which band statistics a run computes the carrier densities with.
#pragma once

namespace quibrel {

// Boltzmann: n = Nc e^eta_c and p = Nv e^eta_v, the designed model, right while the Fermi level
// stays a few kT inside the gap. FermiDirac: n = Nc F_1/2(eta_c) and p = Nv F_1/2(eta_v), right
// for degenerate carriers too. The dopant occupancies are the same in both: isolated levels,
// which heavy doping leaves behind whatever the statistics (see heavy_doping.h).
enum class Statistics { Boltzmann, FermiDirac };

} // namespace quibrel
