// The impurities the first donor and first acceptor rows offer, with the ionisation energy each
// writes into its row's level: the designed lists with the designed constants, else the lists of
// the host crystal's record (see CrystalRecord).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/crystal_record.h"
#include "engine/material.h"
#include "engine/material_choice.h"

namespace quibrel {

struct ImpurityPresetLists {
    std::span<const ImpurityPreset> donors;    // the first donor row's (ComboBox1)
    std::span<const ImpurityPreset> acceptors; // the first acceptor row's (ComboBox3)
};

// The designed lists: Li, Sb, P, As and Ga, Al, B, In, in the order the lists show them.
ImpurityPresetLists designedImpurityPresets();

// The lists the rows offer for `choice` on material code `code`: the designed ones for the
// designed choice, else those of the built-in crystal the choice names (by its code when it
// names none); empty lists for a crystal of the user's own or a code without a crystal.
ImpurityPresetLists impurityPresetsFor(MaterialCode code, const MaterialChoice& choice);

// The level [meV] that picking or typing `text` in dopant row `row`'s list writes: the preset
// named exactly `text` (case-sensitive) in the donor list for row 1, the acceptor list for row 3.
// Empty for any other text or row.
std::optional<std::string_view> impurityLevel(const ImpurityPresetLists& lists, int row,
                                              std::string_view text);

} // namespace quibrel
