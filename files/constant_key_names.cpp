#include "constant_key_names.h"

#include <array>
#include <cmath>

#include "engine/ascii_case.h"

namespace quibrel {

namespace {

using K = ConstantKey;

// Gaps, masses, valley counts, permittivities and mobilities below or at 0 make the densities
// of states or the mobilities meaningless; alpha may be 0 (no temperature shift), the exponents
// and impurity factors too.
constexpr std::array<ConstantKeyName, kConstantKeyCount> kNames{{
    {K::ElectronMass, "m_n", "m0", false},
    {K::HoleMass, "m_p", "m0", false},
    {K::ConductionValleys, "valleys_c", "", false},
    {K::ValenceValleys, "valleys_v", "", false},
    {K::GapAtZero, "eg0_eV", "eV", false},
    {K::VarshniAlpha, "alpha_eV_per_K", "eV/K", true},
    {K::VarshniBeta, "beta_K", "K", false},
    {K::Permittivity, "eps_r", "", false},
    {K::ElectronMobility300, "mu_n300", "cm^2/Vs", false},
    {K::ElectronExponent, "theta_n", "", true},
    {K::ElectronConductivity, "mc_n", "m0", false},
    {K::ElectronImpurityFit, "fit_n", "", false},
    {K::HoleMobility300, "mu_p300", "cm^2/Vs", false},
    {K::HoleExponent, "theta_p", "", true},
    {K::HoleConductivity, "mc_p", "m0", false},
    {K::HoleImpurityFit, "fit_p", "", false},
}};

} // namespace

const ConstantKeyName& constantKeyName(ConstantKey key) {
    return kNames[keyIndex(key)];
}

std::optional<ConstantKey> constantKeyNamed(std::string_view name) {
    for (const ConstantKeyName& row : kNames) {
        if (equalsIgnoringAsciiCase(row.name, name)) {
            return row.key;
        }
    }
    return std::nullopt;
}

bool acceptsConstant(ConstantKey key, double value) {
    if (!std::isfinite(value)) {
        return false;
    }
    return constantKeyName(key).zeroAllowed ? value >= 0.0 : value > 0.0;
}

} // namespace quibrel
