// The texts of a fit: its JSON for scripts, why a request was refused and how the minimiser
// stopped (UTF-8). They name the fit's own values, so they sit above fit/ (results/, below it,
// cannot see them).
#pragma once

#include <string>
#include <string_view>

#include "files/text_catalogue.h"
#include "fit/dopant_fit.h"

namespace quibrel {

// One JSON object, ending with a line end:
//   {"points": 41, "quantities": ["n_cm3"], "converged": true, "end": "converged",
//    "iterations": 9, "evaluations": 60, "rms_log_residual": 0.021,
//    "parameters": [{"name": "nd1", "start": 1e15, "value": 1.02e15, "stderr": 2.1e13}, ...],
//    "correlation": [[1, -0.8], [-0.8, 1]]}
// Densities in cm^-3, levels in eV; null for an undetermined stderr or correlation. Numbers
// are shortest round-trip forms.
std::string fitJson(const FitResult& result);

// The name of how the minimiser stopped, as the JSON writes it: converged, precision-limit,
// too-many-evaluations, model-failed.
std::string_view fitEndKey(FitEnd end);

// Why the minimiser stopped, for the window: a text marked for the catalogue (Japanese).
std::string_view fitEndText(FitEnd end);

// Why a request was refused, in the language of `texts`, naming the parameter by its input
// label.
std::string fitErrorMessage(const FitError& error, const TextCatalogue& texts);

// The input's label as the window shows it: ND1, ND2, NA1, NA2, ΔED1, ΔED2, ΔEA1, ΔEA2.
std::string_view fitParameterLabel(FitParameter parameter);

} // namespace quibrel
