// The inputs of the last run that got past its checks, kept as the text lines a parameter
// file holds.
#pragma once

#include <string>
#include <vector>

#include "engine/run_parameters.h"
#include "engine/run_settings.h"

namespace quibrel {

// Twelve lines in file order: FormatGeneral of the eleven numbers, then the material code in
// plain decimal.
std::vector<std::string> parameterLines(const RunParameters& parameters);

// The lines joined, each followed by CR LF: the exact bytes of a parameter file.
std::string parameterFileText(const std::vector<std::string>& lines);

// Holds one empty line from start-up until it is first emptied or filled.
class ParameterRecord {
  public:
    void empty() { lines_.clear(); }
    // Appends the twelve lines of the run's parameters (the record is empty when a run fills
    // it), then the option lines of its model: for a Fermi-Dirac run "statistics=fermi-dirac".
    void fill(const RunSettings& settings);
    std::string text() const { return parameterFileText(lines_); }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_{std::string()};
};

} // namespace quibrel
