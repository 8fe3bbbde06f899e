#include "own_crystal_file.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <system_error>

#include "engine/material_resolution.h"
#include "option_lines.h"
#include "parameter_file.h"

namespace quibrel {

MaterialChoice completeOwnCrystal(const MaterialChoice& crystal) {
    MaterialChoice complete = crystal;
    complete.set = ConstantSet::Designed;
    if (const auto values = crystalValuesOf(0, crystal)) {
        for (std::size_t i = 0; i < kConstantKeyCount; ++i) {
            complete.overrides[i] = (*values)[i];
        }
    }
    return complete;
}

std::string ownCrystalText(const MaterialChoice& crystal) {
    std::string text;
    for (const std::string& line :
         optionLines({Statistics::Boltzmann, crystal, IntrinsicRuns::Refused})) {
        text += line;
        text += '\n';
    }
    return text;
}

std::filesystem::path ownCrystalPath(const std::filesystem::path& folder, const std::string& name) {
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string file;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_') {
            file += c;
        } else {
            file += '%';
            file += kHex[byte >> 4];
            file += kHex[byte & 0xF];
        }
    }
    return folder / (file + ".crystal");
}

void saveOwnCrystal(const std::filesystem::path& folder, const MaterialChoice& crystal) {
    if (!isCrystalName(crystal.crystal)) {
        throw std::invalid_argument("not a crystal name");
    }
    std::filesystem::create_directories(folder);
    writeParameterFile(ownCrystalPath(folder, crystal.crystal),
                       ownCrystalText(completeOwnCrystal(crystal)));
}

std::vector<MaterialChoice> readOwnCrystals(const std::filesystem::path& folder) {
    std::vector<MaterialChoice> crystals;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".crystal") {
            continue;
        }
        try {
            ParameterLineReader reader(entry.path());
            const ParameterFileOptions read = readOptionLines(reader);
            if (!read.choice.crystal.empty()) {
                crystals.push_back(completeOwnCrystal(read.choice));
            }
        } catch (const std::exception&) {
            // A file that does not read is not offered; the others still are.
        }
    }
    std::sort(
        crystals.begin(), crystals.end(),
        [](const MaterialChoice& a, const MaterialChoice& b) { return a.crystal < b.crystal; });
    return crystals;
}

} // namespace quibrel
