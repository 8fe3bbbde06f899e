// The constants of one crystal in the units people quote them in, indexed by what they are, so
// that tables, overrides and files handle every constant alike.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "material.h"
#include "scattering_constants.h"

namespace quibrel {

// Band constants first, then the transport model's (see CrystalScattering).
enum class ConstantKey : std::size_t {
    ElectronMass,         // m_n [free electron masses], per conduction valley
    HoleMass,             // m_p [free electron masses], density-of-states mass
    ConductionValleys,    // M_C (no unit)
    ValenceValleys,       // M_V (no unit)
    GapAtZero,            // Eg0 [eV]
    VarshniAlpha,         // alpha [eV/K]
    VarshniBeta,          // beta [K]
    Permittivity,         // static relative permittivity (no unit)
    ElectronMobility300,  // lattice mobility at 300 K [cm^2/V s]
    ElectronExponent,     // theta of mu_L (no unit)
    ElectronConductivity, // conductivity mass [free electron masses]
    ElectronImpurityFit,  // factor on the ionised-impurity mobility (no unit)
    HoleMobility300,
    HoleExponent,
    HoleConductivity,
    HoleImpurityFit,
};

inline constexpr std::size_t kConstantKeyCount = 16;
inline constexpr std::size_t kBandConstantCount = 7; // ElectronMass to VarshniBeta

using CrystalValues = std::array<double, kConstantKeyCount>;
// A value per key that replaces the crystal's own; empty keeps it.
using ConstantOverrides = std::array<std::optional<double>, kConstantKeyCount>;

constexpr std::size_t keyIndex(ConstantKey key) {
    return static_cast<std::size_t>(key);
}

// `values` with every override that is set put in its place.
CrystalValues withOverrides(CrystalValues values, const ConstantOverrides& overrides);

// True when some override of the band constants (ElectronMass to VarshniBeta) is set.
bool overridesBand(const ConstantOverrides& overrides);
// True when some override of the transport constants is set.
bool overridesTransport(const ConstantOverrides& overrides);

// The SI constants of `values`: masses times 9.109e-31 kg, energies times 1.602e-19 J (the
// model's electron mass and charge). Any value is taken as it is.
MaterialConstants bandConstantsOf(const CrystalValues& values);

// `constants` with each band override converted as bandConstantsOf does and put in its place;
// the constants not overridden keep their bits.
MaterialConstants withBandOverrides(MaterialConstants constants,
                                    const ConstantOverrides& overrides);

// The transport model's parameters in `values`.
CrystalScattering scatteringOf(const CrystalValues& values);

} // namespace quibrel
