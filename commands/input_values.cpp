#include "commands/input_values.h"

#include <stdexcept>

#include "engine/material_resolution.h"

namespace quibrel {

InputValues::InputValues() {
    inputs_.texts = {"10", "700", "1", "0", "0", "0", "0", "0", "0", "0", "0"};
    inputs_.material = kSilicon;
    inputs_.model.constants = materialConstantsFor(kSilicon);
}

void InputValues::setNumberText(int field, const std::string& text) {
    inputs_.texts.at(static_cast<std::size_t>(field)) = text;
}

void InputValues::switchRowOn(int row) {
    if (row < 1 || row > 4) {
        throw std::out_of_range("no dopant row " + std::to_string(row));
    }
    bool& on = rowsOn_[static_cast<std::size_t>(row - 1)];
    if (on) {
        return;
    }
    on = true;
    inputs_.texts[static_cast<std::size_t>(kFirstLevelField + row - 1)].clear();
    inputs_.texts[static_cast<std::size_t>(kFirstDensityField + row - 1)].clear();
    inputs_.firstDonorOn = rowsOn_[0];
    inputs_.firstAcceptorOn = rowsOn_[2];
}

void InputValues::setMaterialCode(MaterialCode code) {
    inputs_.material = code;
}

void InputValues::pickSample(MaterialCode code) {
    inputs_.model.constants = materialConstantsFor(code);
    inputs_.model.choice = {};
    inputs_.material = code;
}

void InputValues::setOptions(const ParameterFileOptions& options) {
    inputs_.model.statistics = options.statistics;
    inputs_.model.intrinsic = options.intrinsic;
    // A file that names no crystal and no known code keeps the sample before, as its constants.
    if (isDesignedChoice(options.choice) && !isKnownMaterial(inputs_.material)) {
        return;
    }
    if (const auto constants = materialConstantsOf(inputs_.material, options.choice)) {
        inputs_.model.constants = *constants;
        inputs_.model.choice = options.choice;
    }
}

void InputValues::setChoice(const MaterialChoice& choice) {
    if (const auto constants = materialConstantsOf(inputs_.material, choice)) {
        inputs_.model.constants = *constants;
        inputs_.model.choice = choice;
    }
}

void InputValues::setIntrinsicRuns(IntrinsicRuns intrinsic) {
    inputs_.model.intrinsic = intrinsic;
}

void InputValues::setStatistics(Statistics statistics) {
    inputs_.model.statistics = statistics;
}

} // namespace quibrel
