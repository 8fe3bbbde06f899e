#include "commands/load_command.h"

#include "files/number_format.h"
#include "files/statistics_line.h"

namespace quibrel {

namespace {

constexpr int kLevels = 4;

std::string normalisedNumber(ParameterLineReader& reader) {
    return FormatGeneral(ParseNumber(reader.next()));
}

} // namespace

void loadParameters(ParameterLineReader& reader, InputTarget& target) {
    for (int field = 0; field < kFirstLevelField; ++field) {
        target.setNumberText(field, normalisedNumber(reader));
    }
    for (int row = 1; row <= kLevels; ++row) {
        const int field = kFirstLevelField + row - 1;
        const std::string level = normalisedNumber(reader);
        target.setNumberText(field, level);
        // A byte comparison with "0": for the number form's texts, exactly a level above zero.
        if (level > "0") {
            target.switchRowOn(row);
            // Switching a row on empties its level; the density comes from its own line.
            target.setNumberText(field, level);
        }
    }
    for (int field = kFirstLevelField + kLevels; field < kNumberFields; ++field) {
        target.setNumberText(field, normalisedNumber(reader));
    }
    const MaterialCode code = ParseInteger(reader.next());
    target.setMaterialCode(code);
    if (isKnownMaterial(code)) {
        target.pickSample(code);
    }
    // Files of twelve lines read nothing more here: the reader is at the end, or has failed.
    target.setStatistics(statisticsOfLine(reader.next()));
}

void loadParameterFile(const std::filesystem::path& path, InputTarget& target) {
    ParameterLineReader reader(path);
    loadParameters(reader, target);
}

} // namespace quibrel
