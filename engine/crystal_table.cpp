#include "crystal_table.h"

#include <array>

#include "ascii_case.h"

namespace quibrel {

namespace {

// Column order of CrystalValues: m_n, m_p [m0]; M_C, M_V; Eg0 [eV], alpha [eV/K], beta [K];
// eps_r; electrons mu_L300 [cm^2/V s], theta, conductivity mass [m0], impurity fit; holes
// likewise.
//
// Designed rows: the designed band constants as their factors (the runs take the designed SI
// values themselves, see materialConstantsFor) with M_V = M_C.
//
// Transport columns of Si, Ge and GaAs (both sets):
// - lattice mobility and exponent: Si from Jacoboni et al., Solid-State Electron. 20, 77
//   (1977): electrons 1.43e9 T^-2.42 and holes 1.35e8 T^-2.20, here written at 300 K. Ge:
//   3900 and 1900 at 300 K (Prince, Phys. Rev. 92, 681 (1953); Sze & Ng, Physics of
//   Semiconductor Devices, 3rd ed., 2007), exponents 1.66 and 2.33 (Morin & Maita 1954, as the
//   ioffe.ru NSM archive quotes them). GaAs: mu_max and theta_1 of Sotoodeh et al., J. Appl.
//   Phys. 87, 2890 (2000): electrons 9400 and 2.1, holes 491.5 and 2.2.
// - dielectric constants: Sze & Ng, 3rd ed., appendix: Si 11.7, Ge 16.2, GaAs 12.9.
// - conductivity masses from Sze & Ng's band masses: electrons 3 / (1/m_l + 2/m_t) (Si 0.98
//   and 0.19, Ge 1.64 and 0.082; GaAs 0.063 as it is), holes (m_lh^1.5 + m_hh^1.5) /
//   (m_lh^0.5 + m_hh^0.5) (Si 0.16 and 0.49, Ge 0.044 and 0.28, GaAs 0.076 and 0.50).
// - impurity fit: the Brooks-Herring / Conwell-Weisskopf mobility added by Matthiessen's rule
//   overstates the 300 K mobility between 1e16 and 1e17 cm^-3 several times over (the rule
//   adds rates already averaged over energy, and the Born approximation misses the strong
//   scattering of slow carriers). One factor per row, fitted by hand for the smallest largest
//   deviation over 1e14 to 1e17 cm^-3 from Masetti et al., IEEE Trans. Electron Devices 30, 764
//   (1983) for Si, Sotoodeh et al. (2000) for GaAs and Hilsum's mu_0 / (1 + sqrt(N / 1e17))
//   (Electron. Lett. 10, 259 (1974)) with the Ge values above; the largest deviations are
//   about 6 % (Si), 11 % (Ge) and 18 % (GaAs). The temperature and screening dependence stay
//   the formula's own.
//
// Literature band constants (one valence valley, the density-of-states hole mass):
// - Si: m_n 0.33 per valley and m_p 0.81, the 300 K density-of-states masses of M. A. Green,
//   J. Appl. Phys. 67, 2944 (1990) (1.09 = 6^(2/3) x 0.33 for the six valleys); the Varshni
//   law 1.17 eV, 4.73e-4 eV/K, 636 K is the literature's (Sze & Ng 2007, after Thurmond,
//   J. Electrochem. Soc. 122, 1133 (1975)) and stays.
// - Ge: m_n 0.22 = (m_l m_t^2)^(1/3) of Sze & Ng's 1.64 and 0.082 per L valley (four), m_p
//   0.29 = (m_lh^1.5 + m_hh^1.5)^(2/3) of 0.044 and 0.28; Thurmond's law stays.
// - GaAs: m_n 0.067 (I. Vurgaftman, J. R. Meyer and L. R. Ram-Mohan, J. Appl. Phys. 89, 5815
//   (2001)), m_p 0.52 from Sze & Ng's 0.076 and 0.50; Vurgaftman's Varshni law, the designed one.
//
// The crystals beyond the three:
// - 4H-SiC: three M valleys with m_n 0.37 each and m_p 1.0, the masses of the band densities of
//   states 1.7e19 and 2.5e19 cm^-3 at 300 K; Eg0 3.265 eV with 6.5e-4 eV/K and 1300 K, 3.23 eV
//   at 300 K (Goldberg, Levinshtein and Rumyantsev, Properties of Advanced Semiconductor
//   Materials, Wiley 2001, as the ioffe.ru NSM archive quotes it); eps_r 9.7 (same source);
//   mobilities 950 and 125 at 300 K, exponents 2.4 and 2.15 (Roschke and Schwierz, IEEE Trans.
//   Electron Devices 48, 1442 (2001)); conductivity masses: electrons the harmonic mean of
//   0.58, 0.31 and 0.33 (Son et al., Appl. Phys. Lett. 65, 3209 (1994)), holes the density-of-
//   states mass; impurity fit not made for SiC: Si's factors.
// - GaN (wurtzite): m_n 0.20 and Eg0 3.510 eV, 9.09e-4 eV/K, 830 K, 3.44 eV at 300 K
//   (Vurgaftman and Meyer, J. Appl. Phys. 94, 3675 (2003)); m_p 1.5 from the valence band
//   density of states 4.6e19 cm^-3 and eps_r 8.9 (Bougrov et al. 2001 in Levinshtein et al.,
//   as the ioffe.ru NSM archive quotes them); mobilities 1000 and 200 at 300 K, the archive's
//   upper values, with exponents 1.5 and 2 taken as estimates; conductivity masses the band
//   masses; impurity fit Si's factors.
// - InP, InAs: m_n and the Varshni law of Vurgaftman et al. (2001) (InP 0.0795, 1.4236 eV,
//   3.63e-4 eV/K, 162 K; InAs 0.026, 0.417 eV, 2.76e-4 eV/K, 93 K); m_p from the archive's
//   light and heavy hole masses (InP 0.089 and 0.6, InAs 0.026 and 0.41) as for Ge; eps_r 12.5
//   and 15.15 (archive); mu_max and theta_1 of Sotoodeh et al. (2000) (InP 5200 and 2.0, 170
//   and 2.0; InAs 34000 and 1.57, 530 and 2.3); impurity fit GaAs's factors.
constexpr std::array<BuiltInCrystal, 10> kCrystals{{
    {"Si",
     kSilicon,
     ConstantSet::Designed,
     {0.33, 0.55, 6, 6, 1.17, 4.73e-4, 636, 11.7, 1447.78, 2.42, 0.26, 0.136, 479.366, 2.20, 0.37,
      0.112}},
    {"Si",
     kSilicon,
     ConstantSet::Literature,
     {0.33, 0.81, 6, 1, 1.17, 4.73e-4, 636, 11.7, 1447.78, 2.42, 0.26, 0.136, 479.366, 2.20, 0.37,
      0.112}},
    {"Ge",
     kGermanium,
     ConstantSet::Designed,
     {0.22, 0.30, 4, 4, 0.743, 4.774e-4, 235, 16.2, 3900.0, 1.66, 0.12, 0.108, 1900.0, 2.33, 0.21,
      0.077}},
    {"Ge",
     kGermanium,
     ConstantSet::Literature,
     {0.22, 0.29, 4, 1, 0.743, 4.774e-4, 235, 16.2, 3900.0, 1.66, 0.12, 0.108, 1900.0, 2.33, 0.21,
      0.077}},
    {"GaAs",
     kGalliumArsenide,
     ConstantSet::Designed,
     {0.07, 0.47, 1, 1, 1.519, 5.405e-4, 204, 12.9, 9400.0, 2.1, 0.063, 0.192, 491.5, 2.2, 0.38,
      0.049}},
    {"GaAs",
     kGalliumArsenide,
     ConstantSet::Literature,
     {0.067, 0.52, 1, 1, 1.519, 5.405e-4, 204, 12.9, 9400.0, 2.1, 0.063, 0.192, 491.5, 2.2, 0.38,
      0.049}},
    {"4H-SiC",
     0,
     ConstantSet::Literature,
     {0.37, 1.0, 3, 1, 3.265, 6.5e-4, 1300, 9.7, 950.0, 2.4, 0.39, 0.136, 125.0, 2.15, 1.0, 0.112}},
    {"GaN",
     0,
     ConstantSet::Literature,
     {0.20, 1.5, 1, 1, 3.510, 9.09e-4, 830, 8.9, 1000.0, 1.5, 0.20, 0.136, 200.0, 2.0, 1.5, 0.112}},
    {"InP",
     0,
     ConstantSet::Literature,
     {0.0795, 0.62, 1, 1, 1.4236, 3.63e-4, 162, 12.5, 5200.0, 2.0, 0.0795, 0.192, 170.0, 2.0, 0.46,
      0.049}},
    {"InAs",
     0,
     ConstantSet::Literature,
     {0.026, 0.41, 1, 1, 0.417, 2.76e-4, 93, 15.15, 34000.0, 1.57, 0.026, 0.192, 530.0, 2.3, 0.33,
      0.049}},
}};

constexpr std::size_t kDesignedRows = 6;

} // namespace

std::span<const BuiltInCrystal> builtInCrystals() {
    return kCrystals;
}

std::span<const BuiltInCrystal> addedCrystals() {
    return std::span<const BuiltInCrystal>(kCrystals).subspan(kDesignedRows);
}

const BuiltInCrystal* findBuiltInCrystal(std::string_view name, ConstantSet set) {
    for (const BuiltInCrystal& crystal : kCrystals) {
        if (equalsIgnoringAsciiCase(crystal.name, name) &&
            (crystal.code == 0 || crystal.set == set)) {
            return &crystal;
        }
    }
    return nullptr;
}

const BuiltInCrystal* designedCrystal(MaterialCode code, ConstantSet set) {
    for (const BuiltInCrystal& crystal : kCrystals) {
        if (crystal.code == code && isKnownMaterial(code) && crystal.set == set) {
            return &crystal;
        }
    }
    return nullptr;
}

} // namespace quibrel
