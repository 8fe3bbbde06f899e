#include "analysis/analysis_json.h"

#include <nlohmann/json.hpp>

namespace quibrel {

std::string_view regimeKey(Regime regime) {
    switch (regime) {
    case Regime::FreezeOut:
        return "freeze-out";
    case Regime::Extrinsic:
        return "extrinsic";
    case Regime::Transition:
        return "transition";
    case Regime::Intrinsic:
        return "intrinsic";
    }
    return "";
}

std::string_view fitKey(FitKind kind) {
    switch (kind) {
    case FitKind::FreezeOut:
        return "freeze-out";
    case FitKind::FreezeOutCompensated:
        return "freeze-out-compensated";
    case FitKind::FreezeOutOverPlateau:
        return "freeze-out-over-plateau";
    case FitKind::FreezeOutBetweenLevels:
        return "freeze-out-between-levels";
    case FitKind::Intrinsic:
        return "intrinsic";
    }
    return "";
}

std::string_view estimatedInputKey(EstimatedInput input) {
    switch (input) {
    case EstimatedInput::DonorLevel1:
        return "dEd1";
    case EstimatedInput::DonorLevel2:
        return "dEd2";
    case EstimatedInput::AcceptorLevel1:
        return "dEa1";
    case EstimatedInput::AcceptorLevel2:
        return "dEa2";
    case EstimatedInput::Gap:
        return "Eg";
    case EstimatedInput::None:
        break;
    }
    return "";
}

std::string_view statisticsKey(Statistics statistics) {
    return statistics == Statistics::FermiDirac ? "fermi-dirac" : "boltzmann";
}

std::string_view bandKey(Band band) {
    return band == Band::Conduction ? "conduction" : "valence";
}

JsonDocument analysisDocument(const SweepAnalysis& analysis, Statistics statistics) {
    JsonDocument regimes = JsonDocument::array();
    for (const RegimeRun& run : analysis.regimes) {
        regimes.push_back(
            {{"name", regimeKey(run.regime)}, {"from_K", run.fromK}, {"to_K", run.toK}});
    }
    JsonDocument degenerate = JsonDocument::array();
    for (const DegenerateRun& run : analysis.degenerate) {
        degenerate.push_back(
            {{"band", bandKey(run.band)}, {"from_K", run.fromK}, {"to_K", run.toK}});
    }
    JsonDocument fits = JsonDocument::array();
    for (const ActivationFit& fit : analysis.fits) {
        const std::string_view input = estimatedInputKey(fit.estimates);
        fits.push_back({{"name", fitKey(fit.kind)},
                        {"from_K", fit.fromK},
                        {"to_K", fit.toK},
                        {"points", fit.points},
                        {"slope_energy_eV", fit.slopeEnergyEv},
                        {"estimate_eV", fit.estimateEv},
                        {"estimates", input.empty() ? JsonDocument(nullptr) : JsonDocument(input)},
                        {"input_eV", jsonValue(fit.inputEv)},
                        {"degenerate_rows_left_out", fit.degenerateRowsLeftOut}});
    }
    return {{"type", analysis.type == ConductionType::N ? "n" : "p"},
            {"net_doping_cm3", analysis.netDoping},
            {"statistics", statisticsKey(statistics)},
            {"regimes", std::move(regimes)},
            {"degenerate", std::move(degenerate)},
            {"fits", std::move(fits)}};
}

JsonLayout analysisLayout() {
    return {{"regimes", "degenerate", "fits", "transport", "slope_energy_eV"}};
}

std::string analysisJson(const SweepAnalysis& analysis, Statistics statistics) {
    return jsonText(analysisDocument(analysis, statistics), analysisLayout()) + '\n';
}

} // namespace quibrel
