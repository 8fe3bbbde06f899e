#include "fermi_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "vector_state.h"

namespace quibrel {

namespace {

// One temperature's bisection in progress.
struct Lane {
    TemperaturePoint point;
    OverflowTally tally;
    double upper;
    double lower;
    double fermiLevel = 0;
    int pass = 1;
};

Lane startLane(const MaterialConstants& material, const DopantSet& dopants, double temperature) {
    const TemperaturePoint point = temperaturePoint(material, dopants, temperature);
    return {point, {}, point.bandGapJ, PhysicalConstants::valenceEdge};
}

// One pass; true when the lane has its result (tolerance met, or the last pass made).
bool bisect(Lane& lane, const DopantSet& dopants) {
    lane.fermiLevel = (lane.upper + lane.lower) * 0.5;
    const double neg = negativeCharge(lane.point, dopants, lane.fermiLevel, lane.tally);
    const double pos = positiveCharge(lane.point, dopants, lane.fermiLevel, lane.tally);
    // Selects rather than branches: the direction is a coin toss for the branch predictor.
    lane.lower = pos > neg ? lane.fermiLevel : lane.lower;
    lane.upper = pos < neg ? lane.fermiLevel : lane.upper;
    // Tested with the same neg and pos that moved the bracket, so the result is always a
    // midpoint whose imbalance was evaluated, never a bracket end.
    if (std::fabs(pos - neg) <= kNeutralityTolerance || lane.pass == kBisectionLimit) {
        return true;
    }
    ++lane.pass;
    return false;
}

SimulationState finish(Lane& lane) {
    SimulationState state;
    state.temperature = lane.point.temperature;
    state.bandGapJ = lane.point.bandGapJ;
    state.donorLevel = lane.point.donorLevel;
    state.acceptorLevel = lane.point.acceptorLevel;
    state.upper = lane.upper;
    state.lower = lane.lower;
    state.fermiLevelJ = lane.fermiLevel;
    state.passes = lane.pass;
    state.electrons = electronDensity(lane.point, lane.fermiLevel, lane.tally);
    state.holes = holeDensity(lane.point, lane.fermiLevel, lane.tally);
    state.overflows = lane.tally.count;
    return state;
}

} // namespace

SimulationState solveTemperature(const MaterialConstants& material, const DopantSet& dopants,
                                 double temperature) {
    clearUpperVectorState();
    Lane lane = startLane(material, dopants, temperature);
    while (!bisect(lane, dopants)) {
    }
    return finish(lane);
}

namespace {

// The bisections of several temperatures side by side, one array element per lane. Each
// step is a loop over the lanes, so the divisions of all lanes go through the divider back to
// back (and may share SIMD instructions, which round exactly like scalar ones) and the
// exponentials of all lanes are independent calls. A lane whose temperature is solved takes
// the next one at once, so no lane idles until the queue runs dry.
class LaneSet {
  public:
    static constexpr std::size_t kLanes = 4;

    LaneSet(const MaterialConstants& material, const DopantSet& dopants,
            std::span<const double> temperatures, std::span<SimulationState> states)
        : material_(material), dopants_(dopants), temperatures_(temperatures),
          states_(states), absent_{false, dopants.na[0] == 0.0, dopants.na[1] == 0.0,
                                   false, dopants.nd[0] == 0.0, dopants.nd[1] == 0.0} {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            load(lane);
        }
    }

    void run() {
        while (open_ > 0) {
            pass();
        }
    }

  private:
    void load(std::size_t lane) {
        if (next_ == temperatures_.size()) {
            active_[lane] = false;
            return;
        }
        index_[lane] = next_;
        lanes_[lane] = startLane(material_, dopants_, temperatures_[next_]);
        ++next_;
        active_[lane] = true;
        ++open_;
    }

    // Two lanes per SIMD register. Element-wise IEEE operations round exactly like the scalar
    // ones, and with contraction off nothing is fused, so every lane keeps the bits of
    // solveTemperature.
    using Pair = double __attribute__((vector_size(16)));
    static constexpr std::size_t kPairs = kLanes / 2;

    Pair pairOf(std::size_t pair, double TemperaturePoint::*field) const {
        return Pair{lanes_[2 * pair].point.*field, lanes_[2 * pair + 1].point.*field};
    }

    void pass() {
        std::array<std::array<double, kLanes>, 6> args{};
        std::array<Pair, kPairs> ef{};
        for (std::size_t k = 0; k < kPairs; ++k) {
            const Lane& a = lanes_[2 * k];
            const Lane& b = lanes_[2 * k + 1];
            const Pair upper{a.upper, b.upper};
            const Pair lower{a.lower, b.lower};
            const Pair kT = pairOf(k, &TemperaturePoint::kT);
            const Pair gap = pairOf(k, &TemperaturePoint::bandGapJ);
            const Pair ed1{a.point.donorLevel[0], b.point.donorLevel[0]};
            const Pair ed2{a.point.donorLevel[1], b.point.donorLevel[1]};
            const Pair ea1{a.point.acceptorLevel[0], b.point.acceptorLevel[0]};
            const Pair ea2{a.point.acceptorLevel[1], b.point.acceptorLevel[1]};
            const Pair mid = (upper + lower) * 0.5;
            ef[k] = mid;
            const Pair argN = (-1.0 * (gap - mid)) / kT;
            const Pair argP = (-1.0 * (mid - PhysicalConstants::valenceEdge)) / kT;
            const Pair argA1 = (ea1 - mid) / kT;
            const Pair argA2 = (ea2 - mid) / kT;
            const Pair argD1 = (mid - ed1) / kT;
            const Pair argD2 = (mid - ed2) / kT;
            for (std::size_t j = 0; j < 2; ++j) {
                args[0][2 * k + j] = argN[j];
                args[1][2 * k + j] = argA1[j];
                args[2][2 * k + j] = argA2[j];
                args[3][2 * k + j] = argP[j];
                args[4][2 * k + j] = argD1[j];
                args[5][2 * k + j] = argD2[j];
            }
        }
        // In the order negativeCharge and positiveCharge evaluate them: n, NA1, NA2, p, ND1, ND2.
        std::array<std::array<double, kLanes>, 6> exps{};
        for (std::size_t i = 0; i < kLanes; ++i) {
            if (active_[i]) {
                for (std::size_t e = 0; e < 6; ++e) {
                    // A row of density 0 adds +0 whatever finite e^x its term holds, so its
                    // exponential is only needed when it could overflow and be counted.
                    exps[e][i] = absent_[e] && args[e][i] < kExpOverflowLimit
                                     ? 0.0
                                     : limitedExp(args[e][i], lanes_[i].tally);
                }
            }
        }
        const Pair na1{dopants_.na[0], dopants_.na[0]};
        const Pair na2{dopants_.na[1], dopants_.na[1]};
        const Pair nd1{dopants_.nd[0], dopants_.nd[0]};
        const Pair nd2{dopants_.nd[1], dopants_.nd[1]};
        for (std::size_t k = 0; k < kPairs; ++k) {
            const auto pairAt = [&](std::size_t e) {
                return Pair{exps[e][2 * k], exps[e][2 * k + 1]};
            };
            const Pair n = pairAt(0) * pairOf(k, &TemperaturePoint::conductionDensity);
            const Pair a1 = (1.0 / (pairAt(1) * 4.0 + 1.0)) * na1;
            const Pair a2 = (1.0 / (pairAt(2) * 4.0 + 1.0)) * na2;
            const Pair p = pairAt(3) * pairOf(k, &TemperaturePoint::valenceDensity);
            const Pair d1 = (1.0 / (pairAt(4) * 2.0 + 1.0)) * nd1;
            const Pair d2 = (1.0 / (pairAt(5) * 2.0 + 1.0)) * nd2;
            const Pair neg = n + a1 + a2;
            const Pair pos = p + d1 + d2;
            for (std::size_t j = 0; j < 2; ++j) {
                settle(2 * k + j, ef[k][j], neg[j], pos[j]);
            }
        }
    }

    // The end of a pass for one lane: move the bracket, and finish the lane when done.
    void settle(std::size_t i, double ef, double neg, double pos) {
        if (!active_[i]) {
            return;
        }
        Lane& l = lanes_[i];
        l.fermiLevel = ef;
        l.lower = pos > neg ? ef : l.lower;
        l.upper = pos < neg ? ef : l.upper;
        if (std::fabs(pos - neg) <= kNeutralityTolerance || l.pass == kBisectionLimit) {
            states_[index_[i]] = finish(l);
            --open_;
            load(i);
        } else {
            ++l.pass;
        }
    }

    const MaterialConstants& material_;
    const DopantSet& dopants_;
    std::span<const double> temperatures_;
    std::span<SimulationState> states_;
    // By exponential, in the order above: its dopant row has density 0.
    std::array<bool, 6> absent_{};
    std::array<Lane, kLanes> lanes_{};
    std::array<std::size_t, kLanes> index_{};
    std::array<bool, kLanes> active_{};
    std::size_t next_ = 0;
    std::size_t open_ = 0;
};

} // namespace

void solveTemperatures(const MaterialConstants& material, const DopantSet& dopants,
                       std::span<const double> temperatures, std::span<SimulationState> states) {
    if (temperatures.size() != states.size()) {
        throw std::invalid_argument("solveTemperatures: spans of different sizes");
    }
    clearUpperVectorState();
    LaneSet(material, dopants, temperatures, states).run();
}

} // namespace quibrel
