#include "constant_key_names.h"

#include <array>
#include <cmath>

#include "engine/ascii_case.h"
#include "files/text_catalogue.h"

namespace quibrel {

namespace {

using K = ConstantKey;

// Gaps, masses, valley counts, permittivities and mobilities below or at 0 make the densities
// of states or the mobilities meaningless; alpha may be 0 (no temperature shift), the exponents
// and impurity factors too.
constexpr std::array<ConstantKeyName, kConstantKeyCount> kNames{{
    {K::ElectronMass, "m_n", QT_TRANSLATE_NOOP("quibrel", "電子の有効質量 m_n（1 谷あたり）"), "m0",
     false},
    {K::HoleMass, "m_p", QT_TRANSLATE_NOOP("quibrel", "正孔の有効質量 m_p（状態密度）"), "m0",
     false},
    {K::ConductionValleys, "valleys_c", QT_TRANSLATE_NOOP("quibrel", "伝導帯の谷の数 M_C"), "",
     false},
    {K::ValenceValleys, "valleys_v", QT_TRANSLATE_NOOP("quibrel", "価電子帯の谷の数 M_V"), "",
     false},
    {K::GapAtZero, "eg0_eV", QT_TRANSLATE_NOOP("quibrel", "0 K のバンドギャップ Eg0"), "eV", false},
    {K::VarshniAlpha, "alpha_eV_per_K", QT_TRANSLATE_NOOP("quibrel", "Varshni 係数 α"), "eV/K",
     true},
    {K::VarshniBeta, "beta_K", QT_TRANSLATE_NOOP("quibrel", "Varshni 係数 β"), "K", false},
    {K::Permittivity, "eps_r", QT_TRANSLATE_NOOP("quibrel", "比誘電率 ε_r"), "", false},
    {K::ElectronMobility300, "mu_n300", QT_TRANSLATE_NOOP("quibrel", "電子の格子移動度（300 K）"),
     "cm^2/Vs", false},
    {K::ElectronExponent, "theta_n", QT_TRANSLATE_NOOP("quibrel", "電子の格子移動度の温度指数 θ"),
     "", true},
    {K::ElectronConductivity, "mc_n", QT_TRANSLATE_NOOP("quibrel", "電子の伝導度有効質量"), "m0",
     false},
    {K::ElectronImpurityFit, "fit_n",
     QT_TRANSLATE_NOOP("quibrel", "電子のイオン化不純物散乱の係数"), "", false},
    {K::HoleMobility300, "mu_p300", QT_TRANSLATE_NOOP("quibrel", "正孔の格子移動度（300 K）"),
     "cm^2/Vs", false},
    {K::HoleExponent, "theta_p", QT_TRANSLATE_NOOP("quibrel", "正孔の格子移動度の温度指数 θ"), "",
     true},
    {K::HoleConductivity, "mc_p", QT_TRANSLATE_NOOP("quibrel", "正孔の伝導度有効質量"), "m0",
     false},
    {K::HoleImpurityFit, "fit_p", QT_TRANSLATE_NOOP("quibrel", "正孔のイオン化不純物散乱の係数"),
     "", false},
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
