#include "heavy_doping.h"

#include <array>

namespace quibrel {

namespace {

struct HostMott {
    MaterialCode host;
    MottDensities mott;
};

// Critical densities of the metal-insulator transition [cm^-3], rounded to two figures; a
// warning threshold, not a sharp line: it shifts with the dopant species and with compensation.
// - Si donors: 3.74E18 measured on Si:P, T. F. Rosenbaum et al., Phys. Rev. B 27, 7509 (1983).
// - Si acceptors: 4.06E18 measured on Si:B, P. Dai, Y. Zhang and M. P. Sarachik, Phys. Rev.
//   Lett. 66, 1914 (1991).
// - Ge acceptors: 1.86E17 measured on Ge:Ga, K. M. Itoh et al., Phys. Rev. Lett. 77, 4058
//   (1996).
// - Ge donors, GaAs donors and acceptors: the order of magnitude of Mott's criterion
//   n_c^(1/3) a* = 0.26 (P. P. Edwards and M. J. Sikes, Phys. Rev. B 17, 2575 (1978)) with the
//   hydrogenic radius a* = e^2 / (8 pi eps0 eps_r E_I) of the shallowest common dopant: Ge:Sb
//   (E_I 9.6 meV, eps_r 16.0) 1.7E17, GaAs:Si (5.8 meV, 12.9) 2.0E16, GaAs:C (26 meV, 12.9)
//   1.8E18 (ionisation energies as tabulated by S. M. Sze, Physics of Semiconductor Devices).
//   The same estimate gives 6.9E18 for Si:P, 1.8 times the measured value, so each is rounded
//   down to its power of ten: 1E17, 1E16 and 1E18.
constexpr std::array<HostMott, 3> kMottDensities{{
    {kSilicon, {3.7e18, 4.1e18}},
    {kGermanium, {1e17, 1.9e17}},
    {kGalliumArsenide, {1e16, 1e18}},
}};

bool sameConstants(const MaterialConstants& a, const MaterialConstants& b) {
    return a.electronMass == b.electronMass && a.holeMass == b.holeMass &&
           a.gapAtZero == b.gapAtZero && a.varshniAlpha == b.varshniAlpha &&
           a.varshniBeta == b.varshniBeta && a.valleyCount == b.valleyCount &&
           a.valenceValleyCount == b.valenceValleyCount;
}

// The known crystal `host` holds the constants of; the run's code may name none (a file's code
// 7 computes with the crystal on show).
std::optional<HostMott> hostMottOf(const MaterialConstants& host) {
    for (const HostMott& entry : kMottDensities) {
        if (sameConstants(host, materialConstantsFor(entry.host))) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<MottDensities> mottDensitiesOf(const MaterialConstants& host) {
    if (const std::optional<HostMott> entry = hostMottOf(host)) {
        return entry->mott;
    }
    return std::nullopt;
}

HeavyDoping heavyDopingOf(const RunParameters& parameters, const MaterialConstants& host) {
    HeavyDoping doping;
    doping.donors = parameters.nd1 + parameters.nd2;
    doping.acceptors = parameters.na1 + parameters.na2;
    const std::optional<HostMott> entry = hostMottOf(host);
    if (!entry) {
        return doping;
    }
    doping.host = entry->host;
    doping.mott = entry->mott;
    doping.donorsAbove = doping.donors > doping.mott.donors;
    doping.acceptorsAbove = doping.acceptors > doping.mott.acceptors;
    return doping;
}

} // namespace quibrel
