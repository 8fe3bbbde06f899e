#include "commands/input_panel/material_selection.h"

#include "engine/built_in_crystals.h"
#include "engine/material_resolution.h"

namespace quibrel {

MaterialSelection::MaterialSelection() : constants_(materialConstantsFor(kSilicon)) {}

void MaterialSelection::selectSample(MaterialCode code) {
    const MaterialConstants designed = materialConstantsFor(code);
    MaterialChoice choice;
    choice.set = choice_.crystal.empty() ? choice_.set : ConstantSet::Designed;
    code_ = code;
    constants_ = choice.set == ConstantSet::Designed
                     ? designed
                     : materialConstantsOf(code, choice).value_or(designed);
    choice_ = choice;
    sample_ = code;
}

void MaterialSelection::tickSample(MaterialCode code) {
    if (sample_ != code) {
        selectSample(code);
    }
}

bool MaterialSelection::choose(MaterialCode code, const MaterialChoice& choice) {
    const std::optional<MaterialConstants> constants = materialConstantsOf(code, choice);
    if (!constants) {
        return false;
    }
    if (choice.crystal.empty() && isKnownMaterial(code)) {
        if (sample_ != code) {
            choice_.set = choice.set;
            selectSample(code);
        }
    } else {
        sample_ = 0;
    }
    code_ = code;
    constants_ = *constants;
    choice_ = choice;
    return true;
}

bool MaterialSelection::chooseFromFile(const MaterialChoice& choice) {
    if (isDesignedChoice(choice) && !isKnownMaterial(code_)) {
        return false;
    }
    return choose(code_, choice);
}

bool MaterialSelection::chooseBuiltIn(std::string_view name, ConstantSet set) {
    const CrystalRecord* const crystal = findBuiltInCrystal(name);
    if (crystal == nullptr) {
        return false;
    }
    MaterialChoice choice;
    if (crystal->code == 0) {
        choice.crystal = std::string(crystal->name);
    } else {
        choice.set = set;
    }
    return choose(crystal->code, choice);
}

std::string_view MaterialSelection::crystalName() const {
    if (!choice_.crystal.empty()) {
        const CrystalRecord* const crystal = findBuiltInCrystal(choice_.crystal);
        return crystal != nullptr ? crystal->name : std::string_view(choice_.crystal);
    }
    const CrystalRecord* const crystal = designedCrystal(code_);
    return crystal != nullptr ? crystal->name : std::string_view();
}

} // namespace quibrel
