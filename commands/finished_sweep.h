// A sweep that ran to its end, as the views beside the log, grid and charts use it: the
// analysis sheet, kept runs, the band picture and the CSV export are all made from it.
#pragma once

#include <vector>

#include "analysis/sweep_analysis.h"
#include "engine/run_settings.h"
#include "engine/sweep.h"

namespace quibrel {

struct FinishedSweep {
    RunSettings settings;        // the twelve inputs as the run read them, and its model
    std::vector<ResultRow> rows; // every temperature, in sweep order (not only the grid's)
    SweepAnalysis analysis;      // of `rows`
};

} // namespace quibrel
