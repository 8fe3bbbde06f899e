#include "commands/live_sweep.h"

#include <vector>

#include "analysis/sweep_analysis.h"
#include "engine/run_check.h"
#include "engine/sweep.h"
#include "files/errors.h"
#include "files/parameter_file.h"

namespace quibrel {

namespace {

class RowsOnly final : public RunObserver {
  public:
    void sweepStarted(int) override {}
    void temperatureStarted(int) override {}
    void exponentOverflow(int) override {}
    void rowReady(int, const ResultRow& row) override { rows.push_back(row); }
    void sweepFinished() override {}

    std::vector<ResultRow> rows;
};

} // namespace

std::optional<FinishedSweep> liveSweep(const RunInputs& inputs) {
    if (!inputs.firstDonorOn && !inputs.firstAcceptorOn) {
        return std::nullopt;
    }
    RunParameters parameters;
    try {
        parameters = parseRunParameters(inputs.texts, inputs.material);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    if (hasOverflowingDensity(parameters) || checkRunParameters(parameters) != RunCheck::Passed ||
        isIntrinsicCase(parameters)) {
        return std::nullopt;
    }
    const RunSettings settings{parameters, inputs.model};
    RowsOnly observer;
    runSweep(settings, observer);
    FinishedSweep finished{settings, std::move(observer.rows), {}};
    finished.analysis = analyseSweep(finished.rows, settings);
    return finished;
}

} // namespace quibrel
