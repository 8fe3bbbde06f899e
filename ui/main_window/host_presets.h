// The impurity presets of each host crystal beyond the designed constants, as data the window
// applies: with the designed constants the designed presets stay exactly as they are.
#pragma once

#include <span>
#include <string_view>

namespace quibrel::ui {

struct HostPreset {
    std::string_view impurity; // the combo box item: "P", "Al"
    std::string_view level;    // ionisation energy [meV], as the level edit shows it
};

struct HostPresets {
    std::span<const HostPreset> donors;
    std::span<const HostPreset> acceptors;
};

// The presets of built-in crystal `crystal` (its table name: "Si", "4H-SiC"); empty lists for
// any other name (a crystal of the user's own).
HostPresets hostPresets(std::string_view crystal);

} // namespace quibrel::ui
