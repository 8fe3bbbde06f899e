// The line after a parameter file's twelve values that names the run's statistics. A Boltzmann
// run writes none, so its file is exactly the twelve lines; readers that stop after the twelfth
// line never see it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/statistics.h"

namespace quibrel {

inline constexpr std::string_view kFermiDiracStatisticsLine = "statistics=fermi-dirac";

// The line a run with `statistics` adds to its record: none for Boltzmann.
std::optional<std::string> statisticsLine(Statistics statistics);

// The statistics a file's thirteenth line names: Fermi-Dirac for kFermiDiracStatisticsLine,
// Boltzmann for anything else (no line, an empty or an unknown one), without any message.
Statistics statisticsOfLine(std::string_view line);

} // namespace quibrel
