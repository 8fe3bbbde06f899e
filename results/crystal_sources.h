// Where each built-in crystal's constants come from, as people read it beside the numbers (the
// material window, quibrel-sweep --materials): the record's citation, the designed marker
// worded from the catalogue.
#pragma once

#include <string_view>

#include "engine/crystal_record.h"

namespace quibrel {

// The source of constant `key` of built-in crystal `crystal` (its record's name, any ASCII
// case) in `set`; empty for a name no record has (a crystal of the user's own). A designed
// constant's source is the catalogue's source text for it, to be translated where shown.
std::string_view crystalSource(std::string_view crystal, ConstantSet set, ConstantKey key);

// `source` as it stands in a record, with the designed marker put as the catalogue's source
// text.
std::string_view constantSourceText(std::string_view source);

} // namespace quibrel
