// The host crystals' impurity presets as the input panel model asks for them (HostPresetSource),
// from the window's table until the crystal record below the commands holds them.
#pragma once

#include <string_view>

#include "commands/input_panel/impurity_presets.h"

namespace quibrel::ui {

// The presets of built-in crystal `crystal` ("Si", "4H-SiC"); empty lists for any other name.
ImpurityPresetLists windowHostPresets(std::string_view crystal);

} // namespace quibrel::ui
