#include "commands/input_panel/impurity_presets.h"

#include <array>

#include "engine/built_in_crystals.h"

namespace quibrel {

namespace {

// Ionisation energies in meV; "In" is sixteen, not a hundred and sixty.
constexpr std::array<ImpurityPreset, 4> kDesignedDonors{{{"Li", "33", kAsDesignedSource},
                                                         {"Sb", "39", kAsDesignedSource},
                                                         {"P", "45", kAsDesignedSource},
                                                         {"As", "54", kAsDesignedSource}}};
constexpr std::array<ImpurityPreset, 4> kDesignedAcceptors{{{"Ga", "72", kAsDesignedSource},
                                                            {"Al", "67", kAsDesignedSource},
                                                            {"B", "45", kAsDesignedSource},
                                                            {"In", "16", kAsDesignedSource}}};

} // namespace

ImpurityPresetLists designedImpurityPresets() {
    return {kDesignedDonors, kDesignedAcceptors};
}

ImpurityPresetLists impurityPresetsFor(MaterialCode code, const MaterialChoice& choice) {
    if (isDesignedChoice(choice)) {
        return designedImpurityPresets();
    }
    const CrystalRecord* const crystal =
        choice.crystal.empty() ? designedCrystal(code) : findBuiltInCrystal(choice.crystal);
    if (crystal == nullptr) {
        return {};
    }
    return {crystal->donors, crystal->acceptors};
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
