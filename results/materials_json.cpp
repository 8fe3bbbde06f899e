#include "results/materials_json.h"

#include <nlohmann/json.hpp>

#include "engine/built_in_crystals.h"
#include "files/constant_key_names.h"
#include "files/json_text.h"
#include "results/crystal_sources.h"

namespace quibrel {

std::string materialsJson() {
    JsonDocument crystals = JsonDocument::array();
    for (const auto& [crystal, set] : builtInConstantSets()) {
        JsonDocument values = JsonDocument::object();
        for (std::size_t i = 0; i < kConstantKeyCount; ++i) {
            const ConstantKeyName& key = constantKeyName(static_cast<ConstantKey>(i));
            values[std::string(key.name)] = {{"value", set->values[i]},
                                             {"unit", key.unit},
                                             {"source", constantSourceText(set->sources[i])}};
        }
        crystals.push_back(
            {{"name", crystal->name},
             {"constants", set->set == ConstantSet::Designed ? "designed" : "literature"},
             {"material_code", crystal->code},
             {"values", std::move(values)}});
    }
    const JsonDocument document = {{"crystals", std::move(crystals)}};
    return jsonText(document, {{}, JsonLayout::Objects::Indented}) + '\n';
}

} // namespace quibrel
