// What the mobility model needs to know of a host crystal: plain numbers, each crystal's with
// its sources in its crystal record (built_in_crystals.cpp).
#pragma once

namespace quibrel {

// One carrier kind in one crystal.
struct CarrierScattering {
    double latticeMobility300; // lattice-limited mobility at 300 K [cm^2/V s]
    double latticeExponent;    // theta in mu_L = mu_L300 (T / 300 K)^-theta (no unit)
    double conductivityMass;   // conductivity effective mass [multiples of the free mass]
    // Factor on the screened-Coulomb mobility, fitted at 300 K to the crystal's empirical
    // doping curve; 1 would be the bare formula.
    double impurityFit;
};

struct CrystalScattering {
    double relativePermittivity; // static dielectric constant (no unit)
    CarrierScattering electrons;
    CarrierScattering holes;
};

} // namespace quibrel
