// The key lines a parameter file may hold after its twelve values: the one place that writes and
// reads them. A Boltzmann run writes none, so its file is exactly the twelve designed lines and
// readers that stop after the twelfth line never see anything more.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/run_settings.h"

namespace quibrel {

class ParameterLineReader;

// What the lines after the twelve values say about how the run computes.
struct ParameterFileOptions {
    Statistics statistics = Statistics::Boltzmann;
};

// What a run computed with `model` writes after its twelve values.
ParameterFileOptions fileOptions(const RunModel& model);

inline constexpr std::string_view kFermiDiracStatisticsLine = "statistics=fermi-dirac";

// The lines a record adds after its twelve values for `options`, in file order: none for
// Boltzmann, "statistics=fermi-dirac" for Fermi-Dirac.
std::vector<std::string> optionLines(const ParameterFileOptions& options);

// Reads the lines after the twelfth from `reader`: the thirteenth names the statistics
// (Fermi-Dirac for exactly kFermiDiracStatisticsLine, Boltzmann for anything else, a missing,
// empty or unknown line, without any message); lines after it are not read. A read failure
// throws as ParameterLineReader::next does.
ParameterFileOptions readOptionLines(ParameterLineReader& reader);

} // namespace quibrel
