// The regimes of a sweep as shaded bands, alike on every chart that shades them.
#pragma once

#include <vector>

#include "analysis/sweep_analysis.h"
#include "ui/charts/shaded_bands.h"

namespace quibrel::ui {

// One band per regime run, on a chart against T, or against 1000/T when `inverse`, named with
// the regime; where one regime meets the next, halfway between their rows.
std::vector<ShadedBand> regimeBands(const SweepAnalysis& analysis, bool inverse);

} // namespace quibrel::ui
