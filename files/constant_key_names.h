// The names the key lines of a parameter file, an own crystal's file and the command line give
// the crystal constants, with what each accepts.
#pragma once

#include <optional>
#include <string_view>

#include "engine/crystal_values.h"

namespace quibrel {

struct ConstantKeyName {
    ConstantKey key;
    std::string_view name; // as files write it: "m_n", "eg0_eV" (read in any case)
    std::string_view unit; // for people: "m0", "eV", "" for none
    bool zeroAllowed;      // false: the value must be above 0; true: 0 or above
};

// One row per ConstantKey, in key order.
const ConstantKeyName& constantKeyName(ConstantKey key);

// The key of `name`, given in lower case; empty for any other name.
std::optional<ConstantKey> constantKeyNamed(std::string_view name);

// True when `value` is one the key accepts: finite, and above 0 (or 0 or above).
bool acceptsConstant(ConstantKey key, double value);

} // namespace quibrel
