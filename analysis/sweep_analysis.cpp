#include "analysis/sweep_analysis.h"

#include <algorithm>
#include <cmath>

#include "analysis/gap_extrapolation.h"
#include "engine/units.h"

namespace quibrel {

namespace {

using Limits = AnalysisThresholds;

double majorityOf(const ResultRow& row, ConductionType type) {
    return type == ConductionType::N ? row.electrons : row.holes;
}

double intrinsicDensityOf(const ResultRow& row) {
    return std::sqrt(row.electrons * row.holes);
}

// The power of T divided out of the fitted quantity: the band density's T^(3/2), under the
// square root in uncompensated freeze-out.
double temperaturePower(FitKind kind) {
    return kind == FitKind::FreezeOut ? 0.75 : 1.5;
}

// The slope energy is dE/2 where the density goes as exp(-dE / 2kT).
double estimateFactor(FitKind kind) {
    return kind == FitKind::FreezeOutCompensated ? 1.0 : 2.0;
}

struct Densities {
    ConductionType type;
    double net;
    double compensating;
};

Densities densitiesOf(const RunParameters& p) {
    const double donors = p.nd1 + p.nd2;
    const double acceptors = p.na1 + p.na2;
    const ConductionType type = donors > acceptors ? ConductionType::N : ConductionType::P;
    return {type, std::fabs(p.nd1 + p.nd2 - p.na1 - p.na2),
            type == ConductionType::N ? acceptors : donors};
}

// Whether a row of the given regime and majority density belongs to the fit.
bool inFitWindow(FitKind kind, Regime regime, double majority, const Densities& d) {
    if (!(majority >= Limits::fitFloor)) {
        return false;
    }
    switch (kind) {
    case FitKind::FreezeOut:
        return regime == Regime::FreezeOut &&
               Limits::freezeOutFitAbove * d.compensating <= majority &&
               majority <= Limits::freezeOutFitUpTo * d.net;
    case FitKind::FreezeOutCompensated:
        return d.compensating > 0 && regime == Regime::FreezeOut &&
               majority <= Limits::compensatedFitUpTo * d.compensating;
    case FitKind::Intrinsic:
        return regime == Regime::Intrinsic;
    }
    return false;
}

// Whether the thresholds leave any density at all for the fit.
bool windowCanHoldRows(FitKind kind, const Densities& d) {
    switch (kind) {
    case FitKind::FreezeOut: {
        const double low = std::max(Limits::freezeOutFitAbove * d.compensating, Limits::fitFloor);
        return low <= Limits::freezeOutFitUpTo * d.net;
    }
    case FitKind::FreezeOutCompensated:
        return Limits::fitFloor <= Limits::compensatedFitUpTo * d.compensating &&
               Limits::fitFloor < Limits::freezeOutBelow * d.net;
    case FitKind::Intrinsic:
        return true;
    }
    return false;
}

bool lookedFor(FitKind kind, const Densities& d) {
    switch (kind) {
    case FitKind::FreezeOut:
        return d.net > 0;
    case FitKind::FreezeOutCompensated:
        return d.net > 0 && d.compensating > 0;
    case FitKind::Intrinsic:
        return true;
    }
    return false;
}

EstimatedInput dopantRowOf(const RunParameters& p, ConductionType type) {
    const double first = type == ConductionType::N ? p.nd1 : p.na1;
    const double second = type == ConductionType::N ? p.nd2 : p.na2;
    if ((first != 0) == (second != 0)) {
        return EstimatedInput::None;
    }
    if (type == ConductionType::N) {
        return first != 0 ? EstimatedInput::DonorLevel1 : EstimatedInput::DonorLevel2;
    }
    return first != 0 ? EstimatedInput::AcceptorLevel1 : EstimatedInput::AcceptorLevel2;
}

std::optional<double> levelEv(const RunParameters& p, EstimatedInput input) {
    // meV as entered, divided rather than multiplied so 45 gives exactly the double of 0.045.
    switch (input) {
    case EstimatedInput::DonorLevel1:
        return p.dEd1 / 1000.0;
    case EstimatedInput::DonorLevel2:
        return p.dEd2 / 1000.0;
    case EstimatedInput::AcceptorLevel1:
        return p.dEa1 / 1000.0;
    case EstimatedInput::AcceptorLevel2:
        return p.dEa2 / 1000.0;
    case EstimatedInput::None:
    case EstimatedInput::Gap:
        break;
    }
    return std::nullopt;
}

} // namespace

Regime regimeOf(const ResultRow& row, ConductionType type, double netDoping) {
    const double majority = majorityOf(row, type);
    if (intrinsicDensityOf(row) >= netDoping) {
        return Regime::Intrinsic;
    }
    if (majority < Limits::freezeOutBelow * netDoping) {
        return Regime::FreezeOut;
    }
    if (majority <= Limits::extrinsicUpTo * netDoping) {
        return Regime::Extrinsic;
    }
    return Regime::Transition;
}

double fittedDensity(const ActivationFit& fit, double temperature) {
    return std::exp(fit.line.intercept + fit.line.slope / temperature) *
           std::pow(temperature, temperaturePower(fit.kind));
}

SweepAnalysis analyseSweep(std::span<const ResultRow> rows, const RunSettings& settings) {
    const RunParameters& parameters = settings.parameters;
    const MaterialConstants& material = settings.model.constants;
    const Densities d = densitiesOf(parameters);
    SweepAnalysis result;
    result.type = d.type;
    result.netDoping = d.net;
    result.compensatingDoping = d.compensating;
    result.gapAtZeroEv = jouleToEv(material.gapAtZero);
    if (rows.empty()) {
        return result;
    }
    result.firstK = rows.front().temperature;
    result.lastK = rows.back().temperature;

    std::vector<Regime> regimes;
    regimes.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Regime regime = regimeOf(rows[i], d.type, d.net);
        regimes.push_back(regime);
        if (result.regimes.empty() || result.regimes.back().regime != regime) {
            result.regimes.push_back({regime, i, i, rows[i].temperature, rows[i].temperature});
        } else {
            result.regimes.back().lastRow = i;
            result.regimes.back().toK = rows[i].temperature;
        }
    }

    std::vector<double> inverseT;
    std::vector<double> logY;
    inverseT.reserve(rows.size());
    logY.reserve(rows.size());
    for (const FitKind kind :
         {FitKind::FreezeOut, FitKind::FreezeOutCompensated, FitKind::Intrinsic}) {
        if (!lookedFor(kind, d)) {
            continue;
        }
        inverseT.clear();
        logY.clear();
        double fromK = 0;
        double toK = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ResultRow& row = rows[i];
            if (!inFitWindow(kind, regimes[i], majorityOf(row, d.type), d)) {
                continue;
            }
            const double density =
                kind == FitKind::Intrinsic ? intrinsicDensityOf(row) : majorityOf(row, d.type);
            if (!(density > 0) || !(row.temperature > 0)) {
                continue;
            }
            const double y = std::log(density) - temperaturePower(kind) * std::log(row.temperature);
            if (!std::isfinite(y)) {
                continue;
            }
            if (inverseT.empty()) {
                fromK = toK = row.temperature;
            }
            fromK = std::min(fromK, row.temperature);
            toK = std::max(toK, row.temperature);
            inverseT.push_back(1.0 / row.temperature);
            logY.push_back(y);
        }
        const int count = static_cast<int>(inverseT.size());
        const std::optional<StraightLine> line =
            count >= Limits::minimumFitRows ? fitStraightLine(inverseT, logY) : std::nullopt;
        if (!line) {
            const FitShortfall why = count > 0                    ? FitShortfall::TooFewRows
                                     : windowCanHoldRows(kind, d) ? FitShortfall::NoRowsInSweep
                                                                  : FitShortfall::OutOfReach;
            result.missing.push_back({kind, count, why});
            continue;
        }
        ActivationFit fit{kind, fromK, toK, count, *line, 0, 0, EstimatedInput::None, {}};
        fit.slopeEnergyEv = jouleToEv(PhysicalConstants::boltzmann * std::fabs(line->slope));
        fit.estimateEv = estimateFactor(kind) * fit.slopeEnergyEv;
        if (kind == FitKind::Intrinsic) {
            fit.estimates = EstimatedInput::Gap;
            fit.inputEv =
                jouleToEv(gapExtrapolatedToZero(material, middleOnInverseScale(fromK, toK)));
        } else {
            fit.estimates = dopantRowOf(parameters, d.type);
            fit.inputEv = levelEv(parameters, fit.estimates);
        }
        result.fits.push_back(fit);
    }
    return result;
}

} // namespace quibrel
