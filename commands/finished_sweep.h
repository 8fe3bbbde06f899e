// A sweep that ran to its end, as the views beside the log, grid and charts use it: the
// analysis sheet, kept runs, the band picture and the CSV export are all made from it.
#pragma once

#include <vector>

#include "analysis/sweep_analysis.h"
#include "engine/material.h"
#include "engine/run_parameters.h"
#include "engine/statistics.h"
#include "engine/sweep.h"

namespace quibrel {

struct FinishedSweep {
    RunParameters parameters;     // the twelve inputs, as the run read them
    MaterialConstants material{}; // the constants the sweep used
    std::vector<ResultRow> rows;  // every temperature, in sweep order (not only the grid's)
    SweepAnalysis analysis;       // of `rows`
    Statistics statistics = Statistics::Boltzmann; // of the bands the rows were computed with
};

} // namespace quibrel
