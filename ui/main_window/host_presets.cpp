#include "ui/main_window/host_presets.h"

#include <array>

namespace quibrel::ui {

namespace {

// Si and Ge: the spectroscopic ionisation energies of A. K. Ramdas and S. Rodriguez, Rep. Prog.
// Phys. 44, 1297 (1981).
constexpr std::array<HostPreset, 3> kSiDonors{{{"P", "45.59"}, {"As", "53.76"}, {"Sb", "42.74"}}};
constexpr std::array<HostPreset, 4> kSiAcceptors{
    {{"B", "45.71"}, {"Al", "70.18"}, {"Ga", "74.05"}, {"In", "156.9"}}};
constexpr std::array<HostPreset, 4> kGeDonors{
    {{"P", "12.89"}, {"As", "14.17"}, {"Sb", "10.32"}, {"Bi", "12.75"}}};
constexpr std::array<HostPreset, 4> kGeAcceptors{
    {{"B", "10.82"}, {"Al", "11.15"}, {"Ga", "11.32"}, {"In", "11.99"}}};
// GaAs: Sze & Ng, Physics of Semiconductor Devices, 3rd ed. (2007); the group-IV and VI donors
// all lie within a tenth of an meV of the hydrogenic 5.8 meV.
constexpr std::array<HostPreset, 5> kGaAsDonors{
    {{"Si", "5.8"}, {"Ge", "5.9"}, {"S", "5.9"}, {"Se", "5.8"}, {"Te", "5.8"}}};
constexpr std::array<HostPreset, 5> kGaAsAcceptors{
    {{"C", "26"}, {"Be", "28"}, {"Mg", "28.4"}, {"Zn", "30.7"}, {"Cd", "34.7"}}};
// 4H-SiC: N on the hexagonal site 61.4 meV (Ivanov et al., Mater. Sci. Forum 483, 511
// (2005)), P 53 meV; Al about 200 meV in lightly doped layers (Matsuura et al., Appl. Phys.
// Lett. 83, 4981 (2003)), B 285 and Ga 290 meV (ioffe.ru NSM archive).
constexpr std::array<HostPreset, 2> kSiCDonors{{{"N", "61.4"}, {"P", "53"}}};
constexpr std::array<HostPreset, 3> kSiCAcceptors{{{"Al", "200"}, {"B", "285"}, {"Ga", "290"}}};
// GaN: Si 17 meV (Götz et al., Appl. Phys. Lett. 68, 3144 (1996)), O 29 meV; Mg 160 meV (Götz
// et al., Appl. Phys. Lett. 68, 667 (1996)), Zn 340 meV (ioffe.ru NSM archive).
constexpr std::array<HostPreset, 2> kGaNDonors{{{"Si", "17"}, {"O", "29"}}};
constexpr std::array<HostPreset, 2> kGaNAcceptors{{{"Mg", "160"}, {"Zn", "340"}}};
// InP: C 44.6, Be 41.3, Mg 41.0 meV (Skromme et al., Appl. Phys. Lett. 44, 319 (1984)); Zn 46
// and Cd 56 meV and the shallow donors about 5.7 meV (ioffe.ru NSM archive).
constexpr std::array<HostPreset, 3> kInPDonors{{{"S", "5.7"}, {"Si", "5.7"}, {"Sn", "5.7"}}};
constexpr std::array<HostPreset, 5> kInPAcceptors{
    {{"C", "44.6"}, {"Be", "41.3"}, {"Mg", "41"}, {"Zn", "46"}, {"Cd", "56"}}};
// InAs: donors at the hydrogenic 13.6 eV m_n / eps_r^2 = 1.5 meV; Zn 10 and Cd 15 meV (ioffe.ru
// NSM archive).
constexpr std::array<HostPreset, 3> kInAsDonors{{{"S", "1.5"}, {"Se", "1.5"}, {"Te", "1.5"}}};
constexpr std::array<HostPreset, 2> kInAsAcceptors{{{"Zn", "10"}, {"Cd", "15"}}};

struct HostRow {
    std::string_view crystal;
    HostPresets presets;
};

const std::array<HostRow, 7> kHosts{{
    {"Si", {kSiDonors, kSiAcceptors}},
    {"Ge", {kGeDonors, kGeAcceptors}},
    {"GaAs", {kGaAsDonors, kGaAsAcceptors}},
    {"4H-SiC", {kSiCDonors, kSiCAcceptors}},
    {"GaN", {kGaNDonors, kGaNAcceptors}},
    {"InP", {kInPDonors, kInPAcceptors}},
    {"InAs", {kInAsDonors, kInAsAcceptors}},
}};

} // namespace

HostPresets hostPresets(std::string_view crystal) {
    for (const HostRow& row : kHosts) {
        if (row.crystal == crystal) {
            return row.presets;
        }
    }
    return {};
}

} // namespace quibrel::ui
