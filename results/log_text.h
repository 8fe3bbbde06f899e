// Texts of the results log and the results grid, one per solved temperature.
#pragma once

#include <array>
#include <string>

#include "engine/statistics.h"
#include "engine/sweep.h"
#include "files/text_catalogue.h"

namespace quibrel {

// The log's header line (UTF-8, 71 characters, no trailing space), in the language of `texts`.
std::string logHeaderText(const TextCatalogue& texts = sourceTexts());

// The header of a run with `statistics`: for Boltzmann exactly logHeaderText(); for
// Fermi-Dirac the same line with two spaces and kFermiDiracLogMark after it, so the log still
// has one header line and a reader cannot take one run for the other.
std::string logHeaderText(Statistics statistics, const TextCatalogue& texts = sourceTexts());

// One log line: fixed runs of spaces between T "%.3f", Eg and EF "%.8f", n and p in the
// general form. The runs are not padding, so lines of different widths do not line up.
std::string logLineText(const ResultRow& row);

// The five titles of grid row 0.
std::array<std::string, 5> gridHeaderTexts(const TextCatalogue& texts = sourceTexts());

// The five cells of a row: T "%.3f", Eg and EF "%.8f", n and p in the general form.
std::array<std::string, 5> gridCellTexts(const ResultRow& row);

} // namespace quibrel
