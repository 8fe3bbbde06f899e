// Where a run command shows what it does: the results log and grid, the charts, the carrier
// display, the progress and status indicators, the parameter record and the run's messages.
// The window implements it with its views; the batch tool with standard output and error.
#pragma once

#include <string_view>

#include "commands/finished_sweep.h"
#include "engine/degeneracy.h"
#include "engine/heavy_doping.h"
#include "engine/run_check.h"
#include "engine/run_parameters.h"
#include "engine/sweep.h"

namespace quibrel {

// Calls arrive in the order of RunCommand's steps, all from the caller's thread; a sweep
// never yields between them, so an implementation may hold results back and show them at
// the points named below.
class ResultsSink {
  public:
    virtual ~ResultsSink() = default;

    // Empty the log, the grid cells, the parameter record and the chart series; show the grid
    // and the progress bar at 0. The carrier display and the status text stay.
    virtual void prepareResults() = 0;
    // A modal box with OK only for a refusal (never Passed); the run stops after it.
    virtual void showRunMessage(RunCheck check) = 0;
    // The intrinsic-case texts of the carrier display.
    virtual void showIntrinsicCarrier() = 0;
    // Status text (UTF-8), progress at 0, and the window shown as it now is before the sweep.
    virtual void showWorkingStatus(std::string_view text) = 0;
    // Record the twelve values of the run that is about to sweep, and the option lines of its
    // model (for a Fermi-Dirac run the line that says so).
    virtual void fillParameterRecord(const RunSettings& settings) = 0;
    // The log's header line (marked for a Fermi-Dirac run) and the grid's header row; the
    // results to come are computed with `settings`.
    virtual void writeResultHeaders(const RunSettings& settings) = 0;
    // trunc(tEnd - tStart); may be 0.
    virtual void setProgressMaximum(int maximum) = 0;
    // trunc(T - tStart) of the temperature about to be solved.
    virtual void showProgress(int position) = 0;
    // One solved temperature: carrier display, log line, grid row (when `index` is below the
    // grid's row count for `parameters`), chart points.
    virtual void showResultRow(int index, const ResultRow& row,
                               const RunParameters& parameters) = 0;
    // Some exponential overflowed to +infinity and the sweep goes on with it; at most once
    // per command. Everything reported before it must be on show when the report opens.
    virtual void reportExpOverflow() = 0;
    // The finished Boltzmann sweep came within 3 kT of a band edge (or sat on one) at the
    // temperatures `report` names: say so without interrupting; Fermi-Dirac mode is the remedy.
    // After the last row, before showFinishedSweep.
    virtual void warnDegenerate(const DegeneracyReport& report) = 0;
    // The finished sweep's crystal holds more dopants of a kind than its Mott density, where
    // the model's isolated levels are no longer the crystal, under either statistics: say so
    // without interrupting. After warnDegenerate's place, before showFinishedSweep. A sink that
    // has no use for it leaves this as it is.
    virtual void warnHeavyDoping(const HeavyDoping&) {}
    // The whole sweep with its teaching analysis, once, after its last row and before
    // finishResults; never for a run that stopped. A sink that has no use for it leaves this
    // as it is.
    virtual void showFinishedSweep(const FinishedSweep&) {}
    // Everything on show, the progress bar hidden, then the status text (UTF-8).
    virtual void finishResults(std::string_view text) = 0;
};

} // namespace quibrel
