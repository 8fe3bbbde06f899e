#include "fermi_solver.h"

#include <cmath>

namespace quibrel {

SimulationState solveTemperature(const MaterialConstants& material, const DopantSet& dopants,
                                 double temperature) {
    const TemperaturePoint point = temperaturePoint(material, dopants, temperature);
    OverflowTally tally;
    SimulationState state;
    state.temperature = temperature;
    state.bandGap = point.bandGap;
    state.donorLevel = point.donorLevel;
    state.acceptorLevel = point.acceptorLevel;
    state.upper = point.bandGap;
    state.lower = PhysicalConstants::valenceEdge;

    int pass = 1;
    while (pass <= kBisectionLimit) {
        state.fermiLevel = (state.upper + state.lower) * 0.5;
        const double neg = negativeCharge(point, dopants, state.fermiLevel, tally);
        const double pos = positiveCharge(point, dopants, state.fermiLevel, tally);
        if (pos > neg) {
            state.lower = state.fermiLevel;
        }
        if (pos < neg) {
            state.upper = state.fermiLevel;
        }
        // Tested with the same neg and pos that moved the bracket, so the result is always a
        // midpoint whose imbalance was evaluated, never a bracket end.
        if (std::fabs(pos - neg) <= kNeutralityTolerance) {
            break;
        }
        ++pass;
    }
    state.passes = pass > kBisectionLimit ? kBisectionLimit : pass;
    state.electrons = electronDensity(point, state.fermiLevel, tally);
    state.holes = holeDensity(point, state.fermiLevel, tally);
    state.overflows = tally.count;
    return state;
}

} // namespace quibrel
