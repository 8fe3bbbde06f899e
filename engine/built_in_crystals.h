// The crystals built into the program, one record each (see CrystalRecord): the designed three
// with their designed and literature constants, then the crystals beyond them. Adding a crystal
// is one record in built_in_crystals.cpp; the material window, quibrel-sweep --materials, the
// run's constants and transport parameters, the host presets and the heavy-doping note all read
// it from there.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "crystal_record.h"

namespace quibrel {

// Every built-in crystal: Si, Ge, GaAs, then 4H-SiC, GaN, InP, InAs.
std::span<const CrystalRecord> builtInCrystals();

// One constant set of one built-in crystal.
struct BuiltInConstantSet {
    const CrystalRecord* crystal;
    const ConstantSetValues* constants;
};

// Every built-in crystal with each of its sets, in the order of builtInCrystals (Designed
// before Literature): what a list of crystals and sets shows.
std::vector<BuiltInConstantSet> builtInConstantSets();

// The record named `name` (compared without regard to ASCII case); nullptr when none.
const CrystalRecord* findBuiltInCrystal(std::string_view name);

// The record of designed crystal `code` (1 to 3); nullptr for any other code.
const CrystalRecord* designedCrystal(MaterialCode code);

} // namespace quibrel
