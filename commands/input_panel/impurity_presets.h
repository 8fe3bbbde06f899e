// The impurities the first donor and first acceptor rows offer, with the ionisation energy each
// writes into its row's level: the designed lists with the designed constants, else the lists of
// the host crystal on show.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/material.h"
#include "engine/material_choice.h"

namespace quibrel {

struct ImpurityPreset {
    std::string_view impurity; // the item the list shows: "P", "Al"
    std::string_view level;    // ionisation energy [meV], as the level edit shows it
};

// The texts are views of tables that live as long as the program.
struct ImpurityPresetLists {
    std::vector<ImpurityPreset> donors;    // the first donor row's (ComboBox1)
    std::vector<ImpurityPreset> acceptors; // the first acceptor row's (ComboBox3)
};

// Where the presets of a built-in crystal beyond the designed constants come from, by its table
// name ("Si", "4H-SiC"); empty lists for a name without any. Until the crystal record below
// the commands holds them, the window hands in its table (nullptr: no host presets at all).
using HostPresetSource = ImpurityPresetLists (*)(std::string_view crystal);

// The designed lists: Li, Sb, P, As and Ga, Al, B, In, in the order the lists show them.
ImpurityPresetLists designedImpurityPresets();

// The built-in crystal whose presets `choice` on material code `code` takes: empty for the
// designed choice (the designed lists), "-" for a crystal of the user's own or a code without a
// designed crystal (no presets).
std::string_view presetHost(MaterialCode code, const MaterialChoice& choice);

// The lists the rows offer for `choice` on `code`: the designed ones for the designed choice,
// else `hosts`' lists of presetHost (none when `hosts` is nullptr).
ImpurityPresetLists impurityPresetsFor(MaterialCode code, const MaterialChoice& choice,
                                       HostPresetSource hosts);

// The level [meV] that picking or typing `text` in dopant row `row`'s list writes: the preset
// named exactly `text` (case-sensitive) in the donor list for row 1, the acceptor list for row 3.
// Empty for any other text or row.
std::optional<std::string_view> impurityLevel(const ImpurityPresetLists& lists, int row,
                                              std::string_view text);

} // namespace quibrel
