// The analysis as JSON, for scripts: the form quibrel-sweep --analysis prints.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/sweep_analysis.h"
#include "engine/statistics.h"
#include "files/json_text.h"

namespace quibrel {

// The names the JSON form gives: "freeze-out", "extrinsic", "transition", "intrinsic";
// "freeze-out", "freeze-out-compensated", "freeze-out-over-plateau",
// "freeze-out-between-levels", "intrinsic"; "dEd1", "dEd2", "dEa1", "dEa2", "Eg" (empty for
// EstimatedInput::None); "boltzmann", "fermi-dirac"; "conduction", "valence".
std::string_view regimeKey(Regime regime);
std::string_view fitKey(FitKind kind);
std::string_view estimatedInputKey(EstimatedInput input);
std::string_view statisticsKey(Statistics statistics);
std::string_view bandKey(Band band);

// The object {"type", "net_doping_cm3", "statistics" (of the rows analysed), "regimes":
// [{"name", "from_K", "to_K"}...], "degenerate": [{"band", "from_K", "to_K"}...], "fits":
// [{"name", "from_K", "to_K", "points", "slope_energy_eV", "estimate_eV", "estimates",
// "input_eV", "degenerate_rows_left_out"}...]}, one array element per line, ending with a line
// feed. "estimates" and "input_eV" are null when the fit names no input.
std::string analysisJson(const SweepAnalysis& analysis, Statistics statistics);

// analysisJson's object, for a form that adds members to it.
JsonDocument analysisDocument(const SweepAnalysis& analysis, Statistics statistics);
// analysisJson's line breaks, before "regimes", "degenerate", "fits", "transport" and a fit's
// "slope_energy_eV".
JsonLayout analysisLayout();

} // namespace quibrel
