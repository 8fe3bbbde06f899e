// Each crystal constant declared once: the name the key lines of a parameter file, an own
// crystal's file and the command line give it, what it means for people, its unit and what it
// accepts.
#pragma once

#include <optional>
#include <string_view>

#include "engine/crystal_values.h"

namespace quibrel {

struct ConstantKeyName {
    ConstantKey key;
    std::string_view name; // as files write it: "m_n", "eg0_eV" (read in any case)
    // What it is, for people: the catalogue's source text (translate where shown).
    std::string_view meaning;
    std::string_view unit; // for people: "m0", "eV", "" for none
    bool zeroAllowed;      // false: the value must be above 0; true: 0 or above
};

// One row per ConstantKey, in key order.
const ConstantKeyName& constantKeyName(ConstantKey key);

// The key of `name`, in any ASCII case; empty for any other name.
std::optional<ConstantKey> constantKeyNamed(std::string_view name);

// True when `value` is one the key accepts: finite, and above 0 (or 0 or above).
bool acceptsConstant(ConstantKey key, double value);

} // namespace quibrel
