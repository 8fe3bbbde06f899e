#include "parameter_record.h"

#include "number_format.h"
#include "option_lines.h"

namespace quibrel {

std::vector<std::string> parameterLines(const RunParameters& p) {
    std::vector<std::string> lines;
    lines.reserve(12);
    for (const double value :
         {p.tStart, p.tEnd, p.tStep, p.dEd1, p.dEd2, p.dEa1, p.dEa2, p.nd1, p.nd2, p.na1, p.na2}) {
        lines.push_back(FormatGeneral(value));
    }
    lines.push_back(std::to_string(p.material));
    return lines;
}

std::string parameterFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void ParameterRecord::fill(const RunSettings& settings) {
    for (std::string& line : parameterLines(settings.parameters)) {
        lines_.push_back(std::move(line));
    }
    for (std::string& line : optionLines(fileOptions(settings.model))) {
        lines_.push_back(std::move(line));
    }
}

} // namespace quibrel
