#include "ui/main_window/host_preset_source.h"

#include "ui/main_window/host_presets.h"

namespace quibrel::ui {

ImpurityPresetLists windowHostPresets(std::string_view crystal) {
    const HostPresets presets = hostPresets(crystal);
    ImpurityPresetLists lists;
    for (const HostPreset& preset : presets.donors) {
        lists.donors.push_back({preset.impurity, preset.level});
    }
    for (const HostPreset& preset : presets.acceptors) {
        lists.acceptors.push_back({preset.impurity, preset.level});
    }
    return lists;
}

} // namespace quibrel::ui
