// Host crystals and the fixed physical constants of the model.
#pragma once

namespace quibrel {

// 1 = Si, 2 = Ge, 3 = GaAs. Kept as a plain integer: parameter files store it as one and
// may hold any other value.
using MaterialCode = int;

inline constexpr MaterialCode kSilicon = 1;
inline constexpr MaterialCode kGermanium = 2;
inline constexpr MaterialCode kGalliumArsenide = 3;

// Constants of one host crystal, SI units.
struct MaterialConstants {
    double electronMass; // m_n [kg]
    double holeMass;     // m_p [kg]
    double gapAtZero;    // Eg0 [J]
    double varshniAlpha; // alpha [J/K]
    double varshniBeta;  // beta [K]
    double valleyCount;  // M_C, multiplies the conduction band density of states
    // M_V, multiplies the valence band density of states. The three designed crystals carry
    // M_C here too, so their hole densities of states count the conduction valleys.
    double valenceValleyCount;

    bool operator==(const MaterialConstants&) const = default;
};

// The model's constants. Deliberately the historical values (k, h, q) and 6.28 for 2 pi:
// every printed digit depends on them.
struct PhysicalConstants {
    static constexpr double boltzmann = 1.3804e-23; // k [J/K]
    static constexpr double planck = 6.624e-34;     // h [J s]
    static constexpr double charge = 1.602e-19;     // q [J per eV]
    static constexpr double twoPi = 6.28;
    static constexpr double valenceEdge = 0.0; // Ev [J], the energy origin
};

// True for the codes 1, 2 and 3.
constexpr bool isKnownMaterial(MaterialCode code) {
    return code >= kSilicon && code <= kGalliumArsenide;
}

// Constants of crystal `code` (1 to 3); any other code throws std::invalid_argument.
MaterialConstants materialConstantsFor(MaterialCode code);

} // namespace quibrel
