#include "results/crystal_sources.h"

#include <array>
#include <optional>

#include "files/text_catalogue.h"

namespace quibrel {

namespace {

using K = ConstantKey;

// The columns a source covers: from `first` to `last`, both included.
struct SourceRow {
    std::string_view crystal;
    std::optional<ConstantSet> set; // empty: both sets
    ConstantKey first;
    ConstantKey last;
    std::string_view source;
};

constexpr std::string_view kDesigned = QT_TRANSLATE_NOOP("quibrel", "設計値 (as designed)");
constexpr std::string_view kThurmond =
    "Varshni law: Sze & Ng, Physics of Semiconductor Devices, 3rd ed. (2007), after "
    "Thurmond, J. Electrochem. Soc. 122, 1133 (1975)";
constexpr std::string_view kSzePermittivity = "Sze & Ng (2007), appendix";
constexpr std::string_view kConductivityMasses = "from Sze & Ng (2007) band masses";
constexpr std::string_view kFitSiGeGaAs =
    "fitted at 300 K to Masetti 1983 (Si), Hilsum 1974 (Ge), Sotoodeh 2000 (GaAs)";
constexpr std::string_view kVurgaftman =
    "Vurgaftman, Meyer & Ram-Mohan, J. Appl. Phys. 89, 5815 (2001)";
constexpr std::string_view kSotoodeh = "Sotoodeh et al., J. Appl. Phys. 87, 2890 (2000)";
constexpr std::string_view kArchive = "ioffe.ru NSM archive";
constexpr std::string_view kNotFittedSi = "not fitted for this crystal: Si's factor";
constexpr std::string_view kNotFittedGaAs = "not fitted for this crystal: GaAs's factor";
constexpr std::string_view kBandMasses = "from the band masses (see the crystal table)";

constexpr auto L = ConstantSet::Literature;
constexpr auto D = ConstantSet::Designed;

// First match wins: a row for one column stands before a row for a span holding it.
constexpr auto kSources = std::to_array<SourceRow>({
    // The designed band constants.
    {"Si", D, K::ElectronMass, K::ValenceValleys, kDesigned},
    {"Ge", D, K::ElectronMass, K::ValenceValleys, kDesigned},
    {"GaAs", D, K::ElectronMass, K::ValenceValleys, kDesigned},
    {"Si", D, K::GapAtZero, K::VarshniBeta, kThurmond},
    {"Ge", D, K::GapAtZero, K::VarshniBeta, kThurmond},
    {"GaAs", D, K::GapAtZero, K::VarshniBeta, kVurgaftman},
    // Literature band constants.
    {"Si", L, K::ElectronMass, K::HoleMass,
     "300 K density-of-states masses, M. A. Green, J. Appl. Phys. 67, 2944 (1990)"},
    {"Si", L, K::ConductionValleys, K::ValenceValleys, "six Δ valleys; one valence band edge"},
    {"Si", L, K::GapAtZero, K::VarshniBeta, kThurmond},
    {"Ge", L, K::ElectronMass, K::HoleMass,
     "(m_l m_t^2)^(1/3) and (m_lh^1.5 + m_hh^1.5)^(2/3) of Sze & Ng (2007)"},
    {"Ge", L, K::ConductionValleys, K::ValenceValleys, "four L valleys; one valence band edge"},
    {"Ge", L, K::GapAtZero, K::VarshniBeta, kThurmond},
    {"GaAs", L, K::ElectronMass, K::ElectronMass, kVurgaftman},
    {"GaAs", L, K::HoleMass, K::HoleMass, "(m_lh^1.5 + m_hh^1.5)^(2/3) of Sze & Ng (2007)"},
    {"GaAs", L, K::ConductionValleys, K::ValenceValleys, "one Γ valley; one valence band edge"},
    {"GaAs", L, K::GapAtZero, K::VarshniBeta, kVurgaftman},
    // Transport of the designed crystals, both sets.
    {"Si", std::nullopt, K::Permittivity, K::Permittivity, kSzePermittivity},
    {"Ge", std::nullopt, K::Permittivity, K::Permittivity, kSzePermittivity},
    {"GaAs", std::nullopt, K::Permittivity, K::Permittivity, kSzePermittivity},
    {"Si", std::nullopt, K::ElectronMobility300, K::ElectronExponent,
     "Jacoboni et al., Solid-State Electron. 20, 77 (1977)"},
    {"Si", std::nullopt, K::HoleMobility300, K::HoleExponent,
     "Jacoboni et al., Solid-State Electron. 20, 77 (1977)"},
    {"Ge", std::nullopt, K::ElectronMobility300, K::ElectronExponent,
     "Prince 1953; Morin & Maita 1954"},
    {"Ge", std::nullopt, K::HoleMobility300, K::HoleExponent, "Prince 1953; Morin & Maita 1954"},
    {"GaAs", std::nullopt, K::ElectronMobility300, K::ElectronExponent, kSotoodeh},
    {"GaAs", std::nullopt, K::HoleMobility300, K::HoleExponent, kSotoodeh},
    // 4H-SiC.
    {"4H-SiC", std::nullopt, K::ElectronMass, K::HoleMass,
     "masses of Nc 1.7e19 and Nv 2.5e19 cm^-3 (300 K), ioffe.ru NSM archive"},
    {"4H-SiC", std::nullopt, K::ConductionValleys, K::ValenceValleys,
     "three M valleys; one valence band edge"},
    {"4H-SiC", std::nullopt, K::GapAtZero, K::Permittivity,
     "Goldberg, Levinshtein & Rumyantsev (2001), ioffe.ru NSM archive"},
    {"4H-SiC", std::nullopt, K::ElectronMobility300, K::ElectronExponent,
     "Roschke & Schwierz, IEEE Trans. Electron Devices 48, 1442 (2001)"},
    {"4H-SiC", std::nullopt, K::HoleMobility300, K::HoleExponent,
     "Roschke & Schwierz, IEEE Trans. Electron Devices 48, 1442 (2001)"},
    // GaN (wurtzite).
    {"GaN", std::nullopt, K::ElectronMass, K::ElectronMass,
     "Vurgaftman & Meyer, J. Appl. Phys. 94, 3675 (2003)"},
    {"GaN", std::nullopt, K::HoleMass, K::HoleMass,
     "mass of Nv 4.6e19 cm^-3 (300 K), Bougrov et al. (2001), ioffe.ru NSM archive"},
    {"GaN", std::nullopt, K::ConductionValleys, K::ValenceValleys,
     "one Γ valley; one valence band edge"},
    {"GaN", std::nullopt, K::GapAtZero, K::VarshniBeta,
     "Vurgaftman & Meyer, J. Appl. Phys. 94, 3675 (2003)"},
    {"GaN", std::nullopt, K::Permittivity, K::Permittivity,
     "Bougrov et al. (2001), ioffe.ru NSM archive"},
    {"GaN", std::nullopt, K::ElectronMobility300, K::HoleImpurityFit,
     "archive's upper mobilities; exponents estimated; Si's impurity factors"},
    // InP and InAs.
    {"InP", std::nullopt, K::ElectronMass, K::ElectronMass, kVurgaftman},
    {"InAs", std::nullopt, K::ElectronMass, K::ElectronMass, kVurgaftman},
    {"InP", std::nullopt, K::HoleMass, K::HoleMass,
     "(m_lh^1.5 + m_hh^1.5)^(2/3), ioffe.ru NSM archive"},
    {"InAs", std::nullopt, K::HoleMass, K::HoleMass,
     "(m_lh^1.5 + m_hh^1.5)^(2/3), ioffe.ru NSM archive"},
    {"InP", std::nullopt, K::ConductionValleys, K::VarshniBeta, kVurgaftman},
    {"InAs", std::nullopt, K::ConductionValleys, K::VarshniBeta, kVurgaftman},
    {"InP", std::nullopt, K::Permittivity, K::Permittivity, kArchive},
    {"InAs", std::nullopt, K::Permittivity, K::Permittivity, kArchive},
    {"InP", std::nullopt, K::ElectronMobility300, K::ElectronExponent, kSotoodeh},
    {"InP", std::nullopt, K::HoleMobility300, K::HoleExponent, kSotoodeh},
    {"InAs", std::nullopt, K::ElectronMobility300, K::ElectronExponent, kSotoodeh},
    {"InAs", std::nullopt, K::HoleMobility300, K::HoleExponent, kSotoodeh},
    {"Si", std::nullopt, K::ElectronConductivity, K::ElectronConductivity, kConductivityMasses},
    {"Si", std::nullopt, K::HoleConductivity, K::HoleConductivity, kConductivityMasses},
    {"Si", std::nullopt, K::ElectronImpurityFit, K::ElectronImpurityFit, kFitSiGeGaAs},
    {"Si", std::nullopt, K::HoleImpurityFit, K::HoleImpurityFit, kFitSiGeGaAs},
    {"Ge", std::nullopt, K::ElectronConductivity, K::ElectronConductivity, kConductivityMasses},
    {"Ge", std::nullopt, K::HoleConductivity, K::HoleConductivity, kConductivityMasses},
    {"Ge", std::nullopt, K::ElectronImpurityFit, K::ElectronImpurityFit, kFitSiGeGaAs},
    {"Ge", std::nullopt, K::HoleImpurityFit, K::HoleImpurityFit, kFitSiGeGaAs},
    {"GaAs", std::nullopt, K::ElectronConductivity, K::ElectronConductivity, kConductivityMasses},
    {"GaAs", std::nullopt, K::HoleConductivity, K::HoleConductivity, kConductivityMasses},
    {"GaAs", std::nullopt, K::ElectronImpurityFit, K::ElectronImpurityFit, kFitSiGeGaAs},
    {"GaAs", std::nullopt, K::HoleImpurityFit, K::HoleImpurityFit, kFitSiGeGaAs},
    {"4H-SiC", std::nullopt, K::ElectronConductivity, K::ElectronConductivity, kBandMasses},
    {"4H-SiC", std::nullopt, K::HoleConductivity, K::HoleConductivity, kBandMasses},
    {"4H-SiC", std::nullopt, K::ElectronImpurityFit, K::HoleImpurityFit, kNotFittedSi},
    {"InP", std::nullopt, K::ElectronConductivity, K::ElectronConductivity, kBandMasses},
    {"InP", std::nullopt, K::HoleConductivity, K::HoleConductivity, kBandMasses},
    {"InP", std::nullopt, K::ElectronImpurityFit, K::HoleImpurityFit, kNotFittedGaAs},
    {"InAs", std::nullopt, K::ElectronConductivity, K::ElectronConductivity, kBandMasses},
    {"InAs", std::nullopt, K::HoleConductivity, K::HoleConductivity, kBandMasses},
    {"InAs", std::nullopt, K::ElectronImpurityFit, K::HoleImpurityFit, kNotFittedGaAs},
});

bool covers(const SourceRow& row, std::string_view crystal, ConstantSet set, ConstantKey key) {
    return row.crystal == crystal && (!row.set || *row.set == set) &&
           keyIndex(key) >= keyIndex(row.first) && keyIndex(key) <= keyIndex(row.last);
}

} // namespace

std::string_view crystalSource(std::string_view crystal, ConstantSet set, ConstantKey key) {
    for (const SourceRow& row : kSources) {
        if (covers(row, crystal, set, key)) {
            return row.source;
        }
    }
    return {};
}

} // namespace quibrel
