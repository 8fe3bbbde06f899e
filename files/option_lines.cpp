#include "option_lines.h"

#include "parameter_file.h"

namespace quibrel {

ParameterFileOptions fileOptions(const RunModel& model) {
    return {model.statistics};
}

std::vector<std::string> optionLines(const ParameterFileOptions& options) {
    if (options.statistics == Statistics::FermiDirac) {
        return {std::string(kFermiDiracStatisticsLine)};
    }
    return {};
}

ParameterFileOptions readOptionLines(ParameterLineReader& reader) {
    ParameterFileOptions options;
    if (reader.next() == kFermiDiracStatisticsLine) {
        options.statistics = Statistics::FermiDirac;
    }
    return options;
}

} // namespace quibrel
