#include "analysis/analysis_json.h"

#include <cmath>

#include "files/number_format.h"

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

std::string jsonNumber(const std::optional<double>& value) {
    return value ? jsonNumber(*value) : std::string("null");
}

std::string jsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    return FormatShortest(value, ExponentStyle::Bare);
}

namespace {

std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

} // namespace

std::string_view statisticsKey(Statistics statistics) {
    return statistics == Statistics::FermiDirac ? "fermi-dirac" : "boltzmann";
}

std::string_view bandKey(Band band) {
    return band == Band::Conduction ? "conduction" : "valence";
}

std::string analysisJson(const SweepAnalysis& analysis, Statistics statistics) {
    std::string json = "{\"type\": ";
    json += quoted(analysis.type == ConductionType::N ? "n" : "p");
    json += ", \"net_doping_cm3\": " + jsonNumber(analysis.netDoping);
    json += ", \"statistics\": " + quoted(statisticsKey(statistics)) + ",\n \"regimes\": [";
    for (std::size_t i = 0; i < analysis.regimes.size(); ++i) {
        const RegimeRun& run = analysis.regimes[i];
        if (i > 0) {
            json += ",\n             ";
        }
        json += "{\"name\": " + quoted(regimeKey(run.regime)) +
                ", \"from_K\": " + jsonNumber(run.fromK) + ", \"to_K\": " + jsonNumber(run.toK) +
                "}";
    }
    json += "],\n \"degenerate\": [";
    for (std::size_t i = 0; i < analysis.degenerate.size(); ++i) {
        const DegenerateRun& run = analysis.degenerate[i];
        if (i > 0) {
            json += ",\n                ";
        }
        json += "{\"band\": " + quoted(bandKey(run.band)) +
                ", \"from_K\": " + jsonNumber(run.fromK) + ", \"to_K\": " + jsonNumber(run.toK) +
                "}";
    }
    json += "],\n \"fits\": [";
    for (std::size_t i = 0; i < analysis.fits.size(); ++i) {
        const ActivationFit& fit = analysis.fits[i];
        if (i > 0) {
            json += ",\n          ";
        }
        const std::string_view input = estimatedInputKey(fit.estimates);
        json +=
            "{\"name\": " + quoted(fitKey(fit.kind)) + ", \"from_K\": " + jsonNumber(fit.fromK) +
            ", \"to_K\": " + jsonNumber(fit.toK) + ", \"points\": " + std::to_string(fit.points) +
            ",\n           \"slope_energy_eV\": " + jsonNumber(fit.slopeEnergyEv) +
            ", \"estimate_eV\": " + jsonNumber(fit.estimateEv) +
            ", \"estimates\": " + (input.empty() ? std::string("null") : quoted(input)) +
            ", \"input_eV\": " + jsonNumber(fit.inputEv) +
            ", \"degenerate_rows_left_out\": " + std::to_string(fit.degenerateRowsLeftOut) + "}";
    }
    json += "]}\n";
    return json;
}

} // namespace quibrel
