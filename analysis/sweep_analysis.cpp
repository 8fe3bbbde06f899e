#include "analysis/sweep_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/gap_extrapolation.h"
#include "engine/degeneracy.h"
#include "engine/portable_math.h"
#include "engine/units.h"

namespace quibrel {

namespace {

using Limits = AnalysisThresholds;

double majorityOf(const ResultRow& row, ConductionType type) {
    return type == ConductionType::N ? row.electrons : row.holes;
}

double minorityOf(const ResultRow& row, ConductionType type) {
    return type == ConductionType::N ? row.holes : row.electrons;
}

// The power of T divided out of the fitted quantity: the band density's T^(3/2), under the
// square root in uncompensated freeze-out.
double temperaturePower(FitKind kind) {
    return kind == FitKind::FreezeOut ? 0.75 : 1.5;
}

// The slope energy is dE/2 where the density goes as exp(-dE / 2kT).
double estimateFactor(FitKind kind) {
    return kind == FitKind::FreezeOut || kind == FitKind::Intrinsic ? 2.0 : 1.0;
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

// One switched-on dopant row as the charge balance sees it.
struct Dopant {
    EstimatedInput input;
    bool donor;
    double depthEv;
    double density; // cm^-3
    // The majority level it belongs to; -1 for the compensating kind and for rows outside the
    // gap.
    int level = -1;
    // Deeper than the gap Eg(0): a donor below the valence band edge stays filled, an acceptor
    // above the conduction band edge stays empty; neutral at every temperature.
    bool outsideGap = false;
};

struct Dopants {
    std::vector<Dopant> rows;
    std::vector<MajorityLevel> levels;
    std::vector<MissingFit> outsideGap; // the majority rows no fit can read
};

Dopants dopantsOf(const RunParameters& p, ConductionType type, double gapAtZeroEv) {
    // meV as entered, divided rather than multiplied so 45 gives exactly the double of 0.045.
    const Dopant entries[] = {{EstimatedInput::DonorLevel1, true, p.dEd1 / 1000.0, p.nd1},
                              {EstimatedInput::DonorLevel2, true, p.dEd2 / 1000.0, p.nd2},
                              {EstimatedInput::AcceptorLevel1, false, p.dEa1 / 1000.0, p.na1},
                              {EstimatedInput::AcceptorLevel2, false, p.dEa2 / 1000.0, p.na2}};
    const bool donorsMajority = type == ConductionType::N;
    Dopants d;
    double compensation = 0;           // the compensating rows within the gap [cm^-3]
    std::vector<std::size_t> majority; // indices into d.rows
    for (Dopant dopant : entries) {
        if (!(dopant.density > 0)) {
            continue;
        }
        dopant.outsideGap = !(dopant.depthEv < gapAtZeroEv);
        d.rows.push_back(dopant);
        if (dopant.donor != donorsMajority) {
            compensation += dopant.outsideGap ? 0.0 : dopant.density;
        } else if (dopant.outsideGap) {
            d.outsideGap.push_back({FitKind::FreezeOut, 0, FitShortfall::OutsideGap, dopant.input});
        } else {
            majority.push_back(d.rows.size() - 1);
        }
    }
    // Shallowest first; at equal depth the rows make one level, named by the first.
    std::stable_sort(majority.begin(), majority.end(), [&](std::size_t a, std::size_t b) {
        return d.rows[a].depthEv < d.rows[b].depthEv;
    });
    for (const std::size_t row : majority) {
        Dopant& dopant = d.rows[row];
        if (!d.levels.empty() && d.levels.back().depthEv == dopant.depthEv) {
            d.levels.back().density += dopant.density;
        } else {
            d.levels.push_back({dopant.input, dopant.depthEv, dopant.density, 0, 0, 0});
        }
        dopant.level = static_cast<int>(d.levels.size()) - 1;
    }
    double cumulative = 0;
    for (MajorityLevel& level : d.levels) {
        const double below = cumulative - compensation;
        cumulative += level.density;
        level.compensating = below < 0 ? -below : 0;
        level.plateau = below > 0 ? below : 0;
        level.net = cumulative - compensation;
    }
    return d;
}

// A dopant's ionised and neutral densities at the row's Fermi level [cm^-3], with the
// occupancy the solver uses (degeneracy 2 for donors, 4 for acceptors); each part is computed
// on its own so that a nearly ionised or nearly neutral dopant keeps the digits of the other.
struct Occupancy {
    double ionised = 0;
    double neutral = 0;
};

Occupancy occupancyAt(const Dopant& dopant, const ResultRow& row, double kTEv) {
    const double level = dopant.donor ? row.bandGapEv - dopant.depthEv : dopant.depthEv;
    const double degeneracy = dopant.donor ? 2.0 : 4.0;
    const double x = (dopant.donor ? row.fermiLevelEv - level : level - row.fermiLevelEv) / kTEv;
    return {dopant.density / (1.0 + degeneracy * math::exp(x)),
            dopant.density / (1.0 + math::exp(-x) / degeneracy)};
}

// What one row offers the fits.
struct RowFacts {
    double majority;
    double minority;
    Regime regime;
    bool degenerate;                  // the majority band
    std::array<Occupancy, 4> dopants; // as Dopants::rows, of which there are at most four
    std::array<Occupancy, 4> levels;  // as Dopants::levels
};

RowFacts factsOf(const ResultRow& row, const Densities& d, const Dopants& dopants) {
    const double kTEv = PhysicalConstants::boltzmann * row.temperature / PhysicalConstants::charge;
    const ReducedLevels eta = reducedLevels(row);
    RowFacts facts{majorityOf(row, d.type),
                   minorityOf(row, d.type),
                   regimeOf(row, d.type, d.net),
                   (d.type == ConductionType::N ? eta.conduction : eta.valence) > kDegenerateEta,
                   {},
                   {}};
    for (std::size_t i = 0; i < dopants.rows.size(); ++i) {
        const Dopant& dopant = dopants.rows[i];
        facts.dopants[i] = occupancyAt(dopant, row, kTEv);
        if (dopant.level >= 0) {
            Occupancy& level = facts.levels[static_cast<std::size_t>(dopant.level)];
            level.ionised += facts.dopants[i].ionised;
            level.neutral += facts.dopants[i].neutral;
        }
    }
    return facts;
}

// The charge a fit of levels first..last does not read: the shallower levels' neutral part,
// the deeper levels' ionised part, the compensating dopants' neutral part, the ionised part of
// the rows outside the gap, and the minority carriers; each counted as a magnitude.
double otherCharges(const RowFacts& facts, const Dopants& dopants, int first, int last) {
    double sum = facts.minority;
    for (std::size_t i = 0; i < dopants.rows.size(); ++i) {
        const Dopant& dopant = dopants.rows[i];
        const Occupancy& o = facts.dopants[i];
        if (dopant.outsideGap) {
            sum += o.ionised;
        } else if (dopant.level < 0 || dopant.level < first) {
            sum += o.neutral;
        } else if (dopant.level > last) {
            sum += o.ionised;
        }
    }
    return sum;
}

// A fit looked for (or tried): its kind and the level(s) it reads.
struct FitPlan {
    FitKind kind;
    int level = -1; // the level; the shallower of the two for FreezeOutBetweenLevels
    bool lookedFor = true;
};

// What a row gives one plan: whether it lies in the plan's density range, the size the other
// charges are set against, and the fitted quantity y (before the power of T).
struct Reading {
    bool inRange = false;
    double scale = std::numeric_limits<double>::infinity();
    double y = 0;
};

Reading readingOf(const FitPlan& plan, const RowFacts& facts, const ResultRow& row,
                  const Dopants& dopants) {
    const double m = facts.majority;
    if (!(m >= Limits::fitFloor)) {
        return {};
    }
    if (plan.kind == FitKind::Intrinsic) {
        return {facts.regime == Regime::Intrinsic, std::numeric_limits<double>::infinity(),
                intrinsicDensity(row.electrons, row.holes)};
    }
    const std::size_t k = static_cast<std::size_t>(plan.level);
    const MajorityLevel& level = dopants.levels[k];
    const std::size_t deepest = plan.kind == FitKind::FreezeOutBetweenLevels ? k + 1 : k;
    if (!(dopants.levels[deepest].depthEv < row.bandGapEv)) {
        return {}; // the level has left the gap at this temperature
    }
    const bool freezeOut = facts.regime == Regime::FreezeOut;
    switch (plan.kind) {
    case FitKind::FreezeOut:
        return {freezeOut && Limits::freezeOutFitAbove * level.compensating <= m &&
                    m <= Limits::freezeOutFitUpTo * level.net,
                m, m};
    case FitKind::FreezeOutCompensated:
        return {freezeOut && level.compensating > 0 &&
                    m <= Limits::compensatedFitUpTo * level.compensating &&
                    m <= Limits::compensatedFitUpTo * level.net,
                std::min(level.compensating, level.net), m};
    case FitKind::FreezeOutOverPlateau: {
        const double ionised = m - level.plateau;
        const double neutral = level.net - m;
        return {ionised > 0 && neutral > 0, std::min(ionised, neutral), m * ionised / neutral};
    }
    case FitKind::FreezeOutBetweenLevels: {
        const MajorityLevel& deeper = dopants.levels[k + 1];
        const double emptied = facts.levels[k].neutral;
        const double filled = facts.levels[k + 1].ionised;
        const double exchanged = std::min(emptied, filled);
        const double share = Limits::betweenLevelsUpTo;
        return {emptied <= share * level.density && filled <= share * deeper.density &&
                    m <= share * exchanged && std::fabs(m - level.net) <= share * exchanged,
                exchanged, m};
    }
    case FitKind::Intrinsic:
        break;
    }
    return {};
}

// Whether the thresholds leave any density at all for the plan.
bool rangeCanHoldRows(const FitPlan& plan, const Dopants& dopants) {
    if (plan.kind == FitKind::Intrinsic) {
        return true;
    }
    const MajorityLevel& level = dopants.levels[static_cast<std::size_t>(plan.level)];
    switch (plan.kind) {
    case FitKind::FreezeOut:
        return std::max(Limits::freezeOutFitAbove * level.compensating, Limits::fitFloor) <=
               Limits::freezeOutFitUpTo * level.net;
    case FitKind::FreezeOutCompensated:
        return Limits::fitFloor <=
               Limits::compensatedFitUpTo * std::min(level.compensating, level.net);
    case FitKind::FreezeOutOverPlateau:
        return std::max(level.plateau, Limits::fitFloor) < level.net;
    case FitKind::FreezeOutBetweenLevels:
    case FitKind::Intrinsic:
        break;
    }
    return true;
}

// The lowest majority density the plan's range holds: a sweep ending below it would find the
// range further up in temperature.
double rangeFloor(const FitPlan& plan, const Dopants& dopants) {
    if (plan.kind == FitKind::Intrinsic || plan.kind == FitKind::FreezeOutBetweenLevels) {
        return Limits::fitFloor;
    }
    const MajorityLevel& level = dopants.levels[static_cast<std::size_t>(plan.level)];
    switch (plan.kind) {
    case FitKind::FreezeOut:
        return std::max(Limits::freezeOutFitAbove * level.compensating, Limits::fitFloor);
    case FitKind::FreezeOutOverPlateau:
        return std::max(level.plateau, Limits::fitFloor);
    case FitKind::FreezeOutCompensated:
    case FitKind::FreezeOutBetweenLevels:
    case FitKind::Intrinsic:
        break;
    }
    return Limits::fitFloor;
}

std::vector<FitPlan> plansFor(const Dopants& dopants) {
    std::vector<FitPlan> plans;
    for (std::size_t k = 0; k < dopants.levels.size(); ++k) {
        const MajorityLevel& level = dopants.levels[k];
        if (!(level.net > 0)) {
            continue; // emptied by the compensation at every temperature: no freeze-out
        }
        const int index = static_cast<int>(k);
        if (level.plateau > 0) {
            plans.push_back({FitKind::FreezeOutOverPlateau, index});
            continue;
        }
        plans.push_back({FitKind::FreezeOut, index});
        if (level.compensating > 0) {
            plans.push_back({FitKind::FreezeOutCompensated, index});
        }
    }
    for (std::size_t k = 0; k + 1 < dopants.levels.size(); ++k) {
        plans.push_back({FitKind::FreezeOutBetweenLevels, static_cast<int>(k), false});
    }
    plans.push_back({FitKind::Intrinsic});
    return plans;
}

void addRegime(std::vector<RegimeRun>& runs, Regime regime, std::size_t row, double t) {
    if (runs.empty() || runs.back().regime != regime) {
        runs.push_back({regime, row, row, t, t});
    } else {
        runs.back().lastRow = row;
        runs.back().toK = t;
    }
}

std::vector<DegenerateRun> degenerateRunsOf(std::span<const ResultRow> rows) {
    std::vector<DegenerateRun> runs;
    for (const Band band : {Band::Conduction, Band::Valence}) {
        bool open = false;
        for (const ResultRow& row : rows) {
            const ReducedLevels eta = reducedLevels(row);
            const bool degenerate =
                (band == Band::Conduction ? eta.conduction : eta.valence) > kDegenerateEta;
            if (degenerate && open) {
                runs.back().toK = row.temperature;
            } else if (degenerate) {
                runs.push_back({band, row.temperature, row.temperature});
            }
            open = degenerate;
        }
    }
    return runs;
}

// The rows one plan takes, with the counts that say why a fit is missing.
struct PlanRows {
    std::vector<double> inverseT; // 1/T [1/K]
    std::vector<double> logY;     // ln(y T^-power)
    std::vector<ResultRow> rows;
    int inRange = 0;    // rows in the plan's density range
    int clean = 0;      // of those, rows where the other charges stay within their share
    int degenerate = 0; // of those, rows where the majority band is degenerate, left out
};

PlanRows rowsFor(const FitPlan& plan, std::span<const ResultRow> rows,
                 const std::vector<RowFacts>& facts, const Dopants& dopants) {
    const int last = plan.kind == FitKind::FreezeOutBetweenLevels ? plan.level + 1 : plan.level;
    PlanRows taken;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResultRow& row = rows[i];
        const Reading reading = readingOf(plan, facts[i], row, dopants);
        if (!reading.inRange) {
            continue;
        }
        ++taken.inRange;
        if (plan.kind != FitKind::Intrinsic &&
            !(otherCharges(facts[i], dopants, plan.level, last) <=
              Limits::otherChargesUpTo * reading.scale)) {
            continue;
        }
        ++taken.clean;
        if (facts[i].degenerate) {
            ++taken.degenerate;
            continue;
        }
        if (!(reading.y > 0) || !(row.temperature > 0)) {
            continue;
        }
        const double y =
            math::log(reading.y) - temperaturePower(plan.kind) * math::log(row.temperature);
        if (!std::isfinite(y)) {
            continue;
        }
        taken.inverseT.push_back(1.0 / row.temperature);
        taken.logY.push_back(y);
        taken.rows.push_back(row);
    }
    return taken;
}

const MajorityLevel& levelAt(const Dopants& dopants, int index) {
    return dopants.levels[static_cast<std::size_t>(index)];
}

ActivationFit fitOf(const FitPlan& plan, const StraightLine& line, const PlanRows& taken,
                    const Dopants& dopants) {
    const auto [coldest, hottest] = std::minmax_element(
        taken.rows.begin(), taken.rows.end(),
        [](const ResultRow& a, const ResultRow& b) { return a.temperature < b.temperature; });
    ActivationFit fit{plan.kind,
                      coldest->temperature,
                      hottest->temperature,
                      static_cast<int>(taken.rows.size()),
                      line,
                      jouleToEv(PhysicalConstants::boltzmann * std::fabs(line.slope)),
                      0,
                      EstimatedInput::None,
                      std::nullopt};
    fit.estimateEv = estimateFactor(plan.kind) * fit.slopeEnergyEv;
    fit.degenerateRowsLeftOut = taken.degenerate;
    if (plan.kind == FitKind::Intrinsic) {
        fit.estimates = EstimatedInput::Gap;
        fit.inputEv = extrapolatedGapEv(taken.rows);
    } else if (plan.kind == FitKind::FreezeOutBetweenLevels) {
        fit.between = {levelAt(dopants, plan.level).input, levelAt(dopants, plan.level + 1).input};
    } else {
        const MajorityLevel& level = levelAt(dopants, plan.level);
        fit.estimates = level.input;
        fit.inputEv = level.depthEv;
        fit.plateau = level.plateau;
        fit.levelNet = level.net;
    }
    return fit;
}

// Why the plan found too few rows; `lastMajority` is the sweep's last majority density.
MissingFit missingFitOf(const FitPlan& plan, const PlanRows& taken, const Dopants& dopants,
                        double lastMajority) {
    const int count = static_cast<int>(taken.rows.size());
    FitShortfall why = FitShortfall::TooFewRows;
    if (taken.inRange == 0) {
        why = rangeCanHoldRows(plan, dopants) ? FitShortfall::NoRowsInSweep
                                              : FitShortfall::OutOfReach;
    } else if (taken.clean == 0) {
        why = FitShortfall::OtherCharges;
    } else if (taken.degenerate > 0 &&
               (count == 0 || count + taken.degenerate >= Limits::minimumFitRows)) {
        why = FitShortfall::Degenerate;
    }
    MissingFit missing{plan.kind, count, why};
    if (plan.level >= 0) {
        const MajorityLevel& level = levelAt(dopants, plan.level);
        missing.level = level.input;
        missing.compensating = level.compensating;
        missing.net = level.net;
    }
    missing.beyondLastRow =
        plan.kind == FitKind::Intrinsic || !(lastMajority >= rangeFloor(plan, dopants));
    return missing;
}

} // namespace

double intrinsicDensity(double electrons, double holes) {
    const double product = electrons * holes;
    if (std::isnormal(product)) {
        return std::sqrt(product);
    }
    return std::sqrt(electrons) * std::sqrt(holes);
}

Regime regimeOf(const ResultRow& row, ConductionType type, double netDoping) {
    const double majority = majorityOf(row, type);
    if (intrinsicDensity(row.electrons, row.holes) >= netDoping) {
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
    const double y = math::exp(fit.line.intercept + fit.line.slope / temperature) *
                     math::pow(temperature, temperaturePower(fit.kind));
    if (fit.kind != FitKind::FreezeOutOverPlateau) {
        return y;
    }
    // m (m - B) = y (Nnet - m): the positive root of m^2 + (y - B) m - y Nnet, in the form
    // that does not cancel.
    const double b = y - fit.plateau;
    const double root = std::sqrt(b * b + 4.0 * y * fit.levelNet);
    return b > 0 ? 2.0 * y * fit.levelNet / (b + root) : (root - b) / 2.0;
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
    const Dopants dopants = dopantsOf(parameters, d.type, result.gapAtZeroEv);
    result.levels = dopants.levels;
    if (rows.empty()) {
        return result;
    }
    result.firstK = rows.front().temperature;
    result.lastK = rows.back().temperature;

    std::vector<RowFacts> facts;
    facts.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        facts.push_back(factsOf(rows[i], d, dopants));
        addRegime(result.regimes, facts.back().regime, i, rows[i].temperature);
    }
    result.degenerate = degenerateRunsOf(rows);

    result.missing = dopants.outsideGap;
    for (const FitPlan& plan : plansFor(dopants)) {
        const PlanRows taken = rowsFor(plan, rows, facts, dopants);
        const int count = static_cast<int>(taken.rows.size());
        const std::optional<StraightLine> line = count >= Limits::minimumFitRows
                                                     ? fitStraightLine(taken.inverseT, taken.logY)
                                                     : std::nullopt;
        if (line) {
            result.fits.push_back(fitOf(plan, *line, taken, dopants));
        } else if (plan.lookedFor) {
            result.missing.push_back(
                missingFitOf(plan, taken, dopants, majorityOf(rows.back(), d.type)));
        }
    }
    return result;
}

} // namespace quibrel
