#include "statistics_line.h"

namespace quibrel {

std::optional<std::string> statisticsLine(Statistics statistics) {
    if (statistics == Statistics::FermiDirac) {
        return std::string(kFermiDiracStatisticsLine);
    }
    return std::nullopt;
}

Statistics statisticsOfLine(std::string_view line) {
    return line == kFermiDiracStatisticsLine ? Statistics::FermiDirac : Statistics::Boltzmann;
}

} // namespace quibrel
