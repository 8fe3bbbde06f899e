#include "commands/input_panel/impurity_presets.h"

#include <array>

#include "engine/crystal_table.h"

namespace quibrel {

namespace {

// Ionisation energies in meV; "In" is sixteen, not a hundred and sixty.
constexpr std::array<ImpurityPreset, 4> kDesignedDonors{
    {{"Li", "33"}, {"Sb", "39"}, {"P", "45"}, {"As", "54"}}};
constexpr std::array<ImpurityPreset, 4> kDesignedAcceptors{
    {{"Ga", "72"}, {"Al", "67"}, {"B", "45"}, {"In", "16"}}};

} // namespace

ImpurityPresetLists designedImpurityPresets() {
    return {{kDesignedDonors.begin(), kDesignedDonors.end()},
            {kDesignedAcceptors.begin(), kDesignedAcceptors.end()}};
}

std::string_view presetHost(MaterialCode code, const MaterialChoice& choice) {
    if (isDesignedChoice(choice)) {
        return {};
    }
    const BuiltInCrystal* crystal = choice.crystal.empty()
                                        ? designedCrystal(code, ConstantSet::Designed)
                                        : findBuiltInCrystal(choice.crystal, choice.set);
    return crystal != nullptr ? crystal->name : std::string_view("-");
}

ImpurityPresetLists impurityPresetsFor(MaterialCode code, const MaterialChoice& choice,
                                       HostPresetSource hosts) {
    const std::string_view host = presetHost(code, choice);
    if (host.empty()) {
        return designedImpurityPresets();
    }
    return hosts != nullptr ? hosts(host) : ImpurityPresetLists{};
}

std::optional<std::string_view> impurityLevel(const ImpurityPresetLists& lists, int row,
                                              std::string_view text) {
    if (row != 1 && row != 3) {
        return std::nullopt;
    }
    for (const ImpurityPreset& preset : row == 1 ? lists.donors : lists.acceptors) {
        if (preset.impurity == text) {
            return preset.level;
        }
    }
    return std::nullopt;
}

} // namespace quibrel
