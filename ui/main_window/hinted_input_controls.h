// The input panel's controls whose hints the settings panel can switch off.
#pragma once

#include <string_view>
#include <vector>

namespace quibrel::ui {

// The 30 controls, by their design names, in the order the settings panel switches them.
const std::vector<std::string_view>& hintedInputControls();

} // namespace quibrel::ui
