#include "results/materials_json.h"

#include <string_view>

#include "engine/built_in_crystals.h"
#include "files/constant_key_names.h"
#include "files/number_format.h"
#include "results/crystal_sources.h"

namespace quibrel {

namespace {

void appendString(std::string& json, std::string_view text) {
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
        }
        json += c;
    }
    json += '"';
}

} // namespace

std::string materialsJson() {
    std::string json = "{\"crystals\": [";
    bool firstCrystal = true;
    for (const auto& [crystal, set] : builtInConstantSets()) {
        json += firstCrystal ? "\n  " : ",\n  ";
        firstCrystal = false;
        json += "{\"name\": ";
        appendString(json, crystal->name);
        json += ", \"constants\": ";
        appendString(json, set->set == ConstantSet::Designed ? "designed" : "literature");
        json += ", \"material_code\": ";
        json += std::to_string(crystal->code);
        json += ", \"values\": {";
        for (std::size_t i = 0; i < kConstantKeyCount; ++i) {
            const ConstantKeyName& key = constantKeyName(static_cast<ConstantKey>(i));
            json += i == 0 ? "" : ", ";
            appendString(json, key.name);
            json += ": {\"value\": ";
            json += FormatShortest(set->values[i], ExponentStyle::Bare);
            json += ", \"unit\": ";
            appendString(json, key.unit);
            json += ", \"source\": ";
            appendString(json, constantSourceText(set->sources[i]));
            json += '}';
        }
        json += "}}";
    }
    json += "\n]}\n";
    return json;
}

} // namespace quibrel
