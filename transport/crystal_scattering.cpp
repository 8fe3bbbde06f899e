#include "crystal_scattering.h"

#include <stdexcept>

namespace quibrel {

// Sources of the columns:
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
CrystalScattering crystalScatteringFor(MaterialCode code) {
    switch (code) {
    case kSilicon:
        return {11.7, {1447.78, 2.42, 0.26, 0.136}, {479.366, 2.20, 0.37, 0.112}};
    case kGermanium:
        return {16.2, {3900.0, 1.66, 0.12, 0.108}, {1900.0, 2.33, 0.21, 0.077}};
    case kGalliumArsenide:
        return {12.9, {9400.0, 2.1, 0.063, 0.192}, {491.5, 2.2, 0.38, 0.049}};
    default:
        throw std::invalid_argument("unknown material code");
    }
}

} // namespace quibrel
