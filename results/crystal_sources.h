// Where each built-in crystal's constants come from, as people read it beside the numbers (the
// material window, quibrel-sweep --materials).
#pragma once

#include <string_view>

#include "engine/crystal_values.h"
#include "engine/material_choice.h"

namespace quibrel {

// The source of constant `key` of built-in crystal `crystal` (its table name) in `set`; empty
// for a crystal or key the table does not know (a crystal of the user's own).
std::string_view crystalSource(std::string_view crystal, ConstantSet set, ConstantKey key);

} // namespace quibrel
