#include "fermi_dirac_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "fermi_dirac_integral.h"
#include "vector_state.h"

namespace quibrel {

namespace {

// N / (1 + g e^x), written so that no exponential can overflow: for x > 0 as N e^-x / (e^-x + g).
double occupiedFraction(double density, double degeneracy, double x) {
    if (x > 0) {
        const double e = std::exp(-x);
        return (e / (e + degeneracy)) * density;
    }
    return (1.0 / (std::exp(x) * degeneracy + 1.0)) * density;
}

// Each widening doubles the step, so this many reach far beyond any density a double holds.
constexpr int kWideningLimit = 2100;
// A guard only: Brent's method needs at most a few times the passes of bisection, which from
// the widest bracket of doubles down to neighbouring doubles are about 2100.
constexpr int kShrinkingLimit = 10000;

struct Probe {
    double fermiLevel;
    ChargeBalance charges;
};

double imbalanceOf(const Probe& probe) {
    return probe.charges.positive - probe.charges.negative;
}

// ln(pos/neg): nearly linear in EF wherever one carrier or dopant term dominates each side,
// which is what makes the interpolation fast. Not finite when a side is not positive (a density
// underflowed to 0, or a negative density entered); the solver then bisects.
double logRatio(const Probe& probe) {
    if (!(probe.charges.positive > 0) || !(probe.charges.negative > 0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::log(probe.charges.positive) - std::log(probe.charges.negative);
}

class Neutrality {
  public:
    Neutrality(const TemperaturePoint& point, const DopantSet& dopants)
        : point_(point), dopants_(dopants) {}

    Probe probe(double fermiLevel) {
        ++evaluations_;
        return {fermiLevel, fermiDiracCharges(point_, dopants_, fermiLevel)};
    }
    int evaluations() const { return evaluations_; }

  private:
    const TemperaturePoint& point_;
    const DopantSet& dopants_;
    int evaluations_ = 0;
};

// The bracket: pos > neg at `low`, pos < neg at `high` (low < high), unless `exact`.
struct Bracket {
    Probe low;
    Probe high;
    bool exact = false; // low (and high) is a level where pos equals neg
};

Bracket findBracket(Neutrality& neutrality, const TemperaturePoint& point) {
    const Probe atValence = neutrality.probe(PhysicalConstants::valenceEdge);
    if (imbalanceOf(atValence) == 0) {
        return {atValence, atValence, true};
    }
    Probe known = atValence;
    double direction = -1; // the root lies below the valence edge
    if (imbalanceOf(atValence) > 0) {
        const Probe atConduction = neutrality.probe(point.bandGap);
        if (imbalanceOf(atConduction) == 0) {
            return {atConduction, atConduction, true};
        }
        if (imbalanceOf(atConduction) < 0) {
            return {atValence, atConduction};
        }
        known = atConduction;
        direction = 1; // above the conduction edge
    }
    double step = point.kT;
    for (int i = 0; i < kWideningLimit; ++i) {
        const Probe next = neutrality.probe(known.fermiLevel + direction * step);
        const double imbalance = imbalanceOf(next);
        if (imbalance == 0) {
            return {next, next, true};
        }
        if ((direction > 0) == (imbalance < 0)) {
            return direction > 0 ? Bracket{known, next} : Bracket{next, known};
        }
        known = next;
        step *= 2;
    }
    return {known, known, true}; // unreachable for finite densities and T > 0
}

// A level and its log-ratio, the function the interpolation works on.
struct Point {
    Probe probe;
    double ratio;
};

Point pointAt(Neutrality& neutrality, double fermiLevel) {
    const Probe probe = neutrality.probe(fermiLevel);
    return {probe, logRatio(probe)};
}

// Brent's method (inverse quadratic and secant steps on ln(pos/neg), a bisection whenever
// they do not shrink the bracket fast enough) down to a few ulps, then bisection until the
// bracket's ends are neighbouring doubles. Shrinks `bracket` around the root and gives it.
Probe shrink(Neutrality& neutrality, Bracket& bracket) {
    if (bracket.exact) {
        return bracket.low;
    }
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    // b: the best level so far; c: the other end of the bracket; a: the previous b.
    Point b{bracket.high, logRatio(bracket.high)};
    Point c{bracket.low, logRatio(bracket.low)};
    Point a = c;
    double step = b.probe.fermiLevel - a.probe.fermiLevel;
    double stepBefore = step;
    for (int i = 0; i < kShrinkingLimit; ++i) {
        if ((imbalanceOf(b.probe) > 0) == (imbalanceOf(c.probe) > 0)) {
            c = a;
            step = b.probe.fermiLevel - a.probe.fermiLevel;
            stepBefore = step;
        }
        if (std::fabs(c.ratio) < std::fabs(b.ratio)) {
            a = b;
            b = c;
            c = a;
        }
        const double levelB = b.probe.fermiLevel;
        const double levelC = c.probe.fermiLevel;
        const double half = 0.5 * (levelC - levelB);
        const double middle = levelB + half;
        if (!(middle != levelB && middle != levelC)) {
            break; // neighbouring doubles: the bracket cannot shrink
        }
        // Never 0, so a step always moves, even from the valence edge EF = 0.
        const double tolerance =
            std::max(2.0 * epsilon * std::fabs(levelB), std::numeric_limits<double>::denorm_min());
        const bool finite =
            std::isfinite(a.ratio) && std::isfinite(b.ratio) && std::isfinite(c.ratio);
        if (finite && std::fabs(half) > tolerance && std::fabs(stepBefore) >= tolerance &&
            std::fabs(a.ratio) > std::fabs(b.ratio)) {
            const double s = b.ratio / a.ratio;
            double p = 0;
            double q = 0;
            if (a.probe.fermiLevel == levelC) {
                p = 2.0 * half * s;
                q = 1.0 - s;
            } else {
                const double qa = a.ratio / c.ratio;
                const double r = b.ratio / c.ratio;
                p = s * (2.0 * half * qa * (qa - r) - (levelB - a.probe.fermiLevel) * (r - 1.0));
                q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0) {
                q = -q;
            }
            p = std::fabs(p);
            if (2.0 * p <
                std::min(3.0 * half * q - std::fabs(tolerance * q), std::fabs(stepBefore * q))) {
                stepBefore = step;
                step = p / q;
            } else {
                step = half;
                stepBefore = step;
            }
        } else {
            step = half;
            stepBefore = step;
        }
        a = b;
        double next = levelB + step;
        // Steps under the tolerance go at least that far; within a few ulps, halve.
        if (std::fabs(half) <= tolerance) {
            next = middle;
        } else if (std::fabs(step) <= tolerance) {
            next = levelB + (half > 0 ? tolerance : -tolerance);
        }
        b = pointAt(neutrality, next);
        if (imbalanceOf(b.probe) == 0) {
            bracket = {b.probe, b.probe, true};
            return b.probe;
        }
    }
    // c and b enclose the root.
    const bool bIsLow = imbalanceOf(b.probe) > 0;
    bracket.low = bIsLow ? b.probe : c.probe;
    bracket.high = bIsLow ? c.probe : b.probe;
    return std::fabs(imbalanceOf(b.probe)) <= std::fabs(imbalanceOf(c.probe)) ? b.probe : c.probe;
}

} // namespace

double fermiDiracElectronDensity(const TemperaturePoint& point, double fermiLevel) {
    return fermiDiracHalf((fermiLevel - point.bandGap) / point.kT) * point.conductionDensity;
}

double fermiDiracHoleDensity(const TemperaturePoint& point, double fermiLevel) {
    return fermiDiracHalf((PhysicalConstants::valenceEdge - fermiLevel) / point.kT) *
           point.valenceDensity;
}

ChargeBalance fermiDiracCharges(const TemperaturePoint& point, const DopantSet& dopants,
                                double fermiLevel) {
    const double kT = point.kT;
    const double n = fermiDiracElectronDensity(point, fermiLevel);
    const double na1 =
        occupiedFraction(dopants.na[0], 4.0, (point.acceptorLevel[0] - fermiLevel) / kT);
    const double na2 =
        occupiedFraction(dopants.na[1], 4.0, (point.acceptorLevel[1] - fermiLevel) / kT);
    const double p = fermiDiracHoleDensity(point, fermiLevel);
    const double nd1 =
        occupiedFraction(dopants.nd[0], 2.0, (fermiLevel - point.donorLevel[0]) / kT);
    const double nd2 =
        occupiedFraction(dopants.nd[1], 2.0, (fermiLevel - point.donorLevel[1]) / kT);
    return {n + na1 + na2, p + nd1 + nd2};
}

SimulationState solveTemperatureFermiDirac(const MaterialConstants& material,
                                           const DopantSet& dopants, double temperature) {
    clearUpperVectorState();
    const TemperaturePoint point = temperaturePoint(material, dopants, temperature);
    Neutrality neutrality(point, dopants);
    Bracket bracket = findBracket(neutrality, point);
    const Probe root = shrink(neutrality, bracket);
    SimulationState state;
    state.temperature = point.temperature;
    state.bandGap = point.bandGap;
    state.donorLevel = point.donorLevel;
    state.acceptorLevel = point.acceptorLevel;
    state.lower = bracket.low.fermiLevel;
    state.upper = bracket.high.fermiLevel;
    state.fermiLevel = root.fermiLevel;
    state.passes = neutrality.evaluations();
    state.electrons = fermiDiracElectronDensity(point, root.fermiLevel);
    state.holes = fermiDiracHoleDensity(point, root.fermiLevel);
    return state;
}

void solveTemperaturesFermiDirac(const MaterialConstants& material, const DopantSet& dopants,
                                 std::span<const double> temperatures,
                                 std::span<SimulationState> states) {
    if (temperatures.size() != states.size()) {
        throw std::invalid_argument("solveTemperaturesFermiDirac: spans of different sizes");
    }
    clearUpperVectorState();
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        states[i] = solveTemperatureFermiDirac(material, dopants, temperatures[i]);
    }
}

} // namespace quibrel
