// The crystals built into the program: the designed three with their designed and literature
// constants, and the crystals beyond them. Where each number comes from is in crystal_table.cpp
// and, for showing, in results/crystal_sources.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "crystal_values.h"
#include "material_choice.h"

namespace quibrel {

struct BuiltInCrystal {
    std::string_view name; // "Si", "4H-SiC": what files and the command line call it
    MaterialCode code;     // 1 to 3 for the designed crystals, 0 for those beyond them
    ConstantSet set;       // the crystals beyond the three have only Literature
    CrystalValues values;
};

// Every row, the designed three first (Designed, then Literature), then 4H-SiC, GaN, InP, InAs.
std::span<const BuiltInCrystal> builtInCrystals();

// The crystals beyond the designed three.
std::span<const BuiltInCrystal> addedCrystals();

// The row of `name` (compared without regard to ASCII case) with `set`; nullptr when none. A
// crystal beyond the three is found with either set.
const BuiltInCrystal* findBuiltInCrystal(std::string_view name, ConstantSet set);

// The row of designed crystal `code` (1 to 3) with `set`; nullptr for any other code.
const BuiltInCrystal* designedCrystal(MaterialCode code, ConstantSet set);

} // namespace quibrel
