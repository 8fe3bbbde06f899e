// The band picture's numbers against the textbook: the ionised fractions where EF meets a
// level and on the engine's own sweeps (where they must balance the charges the solver
// balanced), the carriers over energy against Nc e^eta and the Fermi-Dirac integral, and the
// energy range and the nearest temperature to a chart point.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <span>
#include <vector>

#include "analysis/band_picture.h"
#include "analysis/nearest_row.h"
#include "engine/carrier_statistics.h"
#include "engine/sweep.h"
#include "tests/support/sweep_rows.h"

namespace quibrel {
namespace {

constexpr double kBoltzmannJPerK = 1.3804e-23; // J/K, the program's k
constexpr double kJoulePerEv = 1.602e-19;      // J per eV, the program's q
const MaterialConstants kSiliconConstants = materialConstantsFor(kSilicon);

double kTEv(double t) {
    return kBoltzmannJPerK * t / kJoulePerEv;
}

std::vector<ResultRow> sweepOf(const RunParameters& parameters) {
    return testing::sweepRows(parameters, kSiliconConstants);
}

RunParameters compensatedDonor() {
    return {
        .tStart = 10, .tEnd = 700, .tStep = 10, .dEd1 = 45, .dEa1 = 45, .nd1 = 1e16, .na1 = 1e15};
}

// The trapezoid rule over the samples as drawn, in cm^-3.
double carriersIn(const BandCarriers& carriers) {
    double sum = 0;
    const auto& s = carriers.distribution;
    for (std::size_t i = 1; i < s.size(); ++i) {
        sum += 0.5 * (s[i].value + s[i - 1].value) * std::fabs(s[i].energyEv - s[i - 1].energyEv);
    }
    return sum * carriers.peakDensity;
}

// A row at T whose EF lies `eta` kT above Si's conduction band edge.
ResultRow rowWithEta(double t, double eta) {
    const double gap = bandGapJ(kSiliconConstants, t) / kJoulePerEv;
    return {t, gap, gap + eta * kTEv(t), 0, 0};
}

double siliconNc(double t) {
    return bandDensity(kSiliconConstants.electronMass, kSiliconConstants.valleyCount, t) * 1e-6;
}

constexpr EnergyRange kWide{-1.5, 2.5};

TEST(BandPicture, IonisedFractionsWhereTheFermiLevelMeetsALevelAndFarFromIt) {
    RunParameters p{.dEd1 = 45, .dEa1 = 60, .nd1 = 1e16, .na1 = 1e15};
    const double t = 300;
    const double donorEv = bandGapJ(kSiliconConstants, t) / kJoulePerEv - 0.045;
    const double acceptorEv = 0.060;
    struct FractionCase {
        double fermiEv;
        double donor;    // ND+/ND
        double acceptor; // NA-/NA
    };
    const double kt = kTEv(t);
    const FractionCase cases[] = {
        {donorEv, 1.0 / 3.0, 1.0 / (1.0 + 4.0 * std::exp((acceptorEv - donorEv) / kt))},
        {acceptorEv, 1.0 / (1.0 + 2.0 * std::exp((acceptorEv - donorEv) / kt)), 1.0 / 5.0},
        {donorEv + 10 * kt, 1.0 / (1.0 + 2.0 * std::exp(10.0)), 1.0},
        {acceptorEv - 10 * kt, 1.0, 1.0 / (1.0 + 4.0 * std::exp(10.0))},
    };
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(c.fermiEv);
        const ResultRow row{t, bandGapJ(kSiliconConstants, t) / kJoulePerEv, c.fermiEv, 1, 1};
        const BandPicture picture =
            bandPicture(row, {p, {kSiliconConstants, Statistics::Boltzmann}}, kWide, 10);
        ASSERT_EQ(picture.levels.size(), 2u);
        EXPECT_EQ(picture.levels[0].kind, DopantKind::Donor);
        EXPECT_EQ(picture.levels[1].kind, DopantKind::Acceptor);
        EXPECT_NEAR(picture.levels[0].energyEv, donorEv, 1e-12);
        EXPECT_NEAR(picture.levels[1].energyEv, acceptorEv, 1e-12);
        EXPECT_NEAR(picture.levels[0].ionisedFraction, c.donor, 1e-9 * c.donor);
        EXPECT_NEAR(picture.levels[1].ionisedFraction, c.acceptor, 1e-9 * c.acceptor);
    }
}

TEST(BandPicture, OnARealSweepTheFractionsBalanceTheChargesTheSolverBalanced) {
    const RunParameters p = compensatedDonor();
    const std::vector<ResultRow> rows = sweepOf(p);
    ASSERT_EQ(rows.size(), 70u);
    for (const ResultRow& row : rows) {
        SCOPED_TRACE(row.temperature);
        const BandPicture picture = bandPicture(
            row, {p, {kSiliconConstants, Statistics::Boltzmann}}, bandPictureRange(rows, p), 50);
        ASSERT_EQ(picture.levels.size(), 2u);
        const DopantLevel& donor = picture.levels[0];
        const DopantLevel& acceptor = picture.levels[1];
        // The fractions as a student would work them out from the row, in eV.
        const double kt = kTEv(row.temperature);
        const double donorEv = row.bandGapEv - 0.045;
        const double ndPlus = 1.0 / (1.0 + 2.0 * std::exp((row.fermiLevelEv - donorEv) / kt));
        const double naMinus = 1.0 / (1.0 + 4.0 * std::exp((0.045 - row.fermiLevelEv) / kt));
        EXPECT_NEAR(donor.ionisedFraction, ndPlus, 1e-9 * ndPlus);
        EXPECT_NEAR(acceptor.ionisedFraction, naMinus, 1e-9 * naMinus);
        // n + NA- = p + ND+, to the solver's 100 cm^-3 and EF's last digit.
        const double negative = row.electrons + acceptor.ionisedFraction * p.na1;
        const double positive = row.holes + donor.ionisedFraction * p.nd1;
        EXPECT_NEAR(negative, positive, 100 + 1e-9 * p.nd1);
    }
}

TEST(BandPicture, TheCarriersOverEnergyAddUpToTheRowsDensities) {
    const RunParameters p = compensatedDonor();
    for (const ResultRow& row : sweepOf(p)) {
        if (row.temperature < 200) {
            continue;
        }
        SCOPED_TRACE(row.temperature);
        const BandPicture picture =
            bandPicture(row, {p, {kSiliconConstants, Statistics::Boltzmann}}, kWide, 10);
        EXPECT_NEAR(carriersIn(picture.electrons), row.electrons, 1e-3 * row.electrons);
        EXPECT_NEAR(carriersIn(picture.holes), row.holes, 1e-3 * row.holes);
    }
}

TEST(BandPicture, FermiDiracCarriersFollowTheHalfOrderIntegral) {
    // F_1/2(eta) = -Li_3/2(-e^eta), to 30 digits with mpmath.
    const struct {
        double eta;
        double f;
    } cases[] = {{-10, 4.53992010526413275e-5},
                 {0, 0.765147024625407945},
                 {1, 1.57564077615130023},
                 {3, 4.48754742135170894}};
    const double t = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eta);
        const BandPicture picture = bandPicture(
            rowWithEta(t, c.eta), {{}, {kSiliconConstants, Statistics::FermiDirac}}, kWide, 10);
        EXPECT_NEAR(carriersIn(picture.electrons) / siliconNc(t), c.f, 1e-3 * c.f);
    }
    // Boltzmann's occupancy gives Nc e^eta, which the Fermi-Dirac one approaches far below Ec.
    const BandPicture boltzmann =
        bandPicture(rowWithEta(t, 0), {{}, {kSiliconConstants, Statistics::Boltzmann}}, kWide, 10);
    EXPECT_NEAR(carriersIn(boltzmann.electrons) / siliconNc(t), 1.0, 1e-3);
}

TEST(BandPicture, ShapesPeakWhereTheTextbookSaysAndTheOccupancyIsHalfAtEF) {
    const double t = 300;
    const double kt = kTEv(t);
    const ResultRow row = rowWithEta(t, -20);
    const BandPicture picture =
        bandPicture(row, {{}, {kSiliconConstants, Statistics::Boltzmann}}, kWide, 401);
    // sqrt(x) e^-x peaks at x = 1/2, on both sides of the gap.
    const auto peakOf = [](const BandCarriers& carriers) {
        double at = std::numeric_limits<double>::quiet_NaN();
        for (const EnergySample& s : carriers.distribution) {
            if (s.value == 1.0) {
                at = s.energyEv;
            }
        }
        return at;
    };
    EXPECT_NEAR(peakOf(picture.electrons), row.bandGapEv + 0.5 * kt, 0.03 * kt);
    EXPECT_NEAR(peakOf(picture.holes), -0.5 * kt, 0.03 * kt);
    EXPECT_EQ(picture.electrons.distribution.front().energyEv, row.bandGapEv);
    EXPECT_EQ(picture.holes.distribution.front().energyEv, 0.0);
    // The density of states reaches 1 at the range's ends and grows as sqrt(E - Ec).
    const std::vector<EnergySample>& dos = picture.electrons.densityOfStates;
    EXPECT_EQ(dos.front().value, 0.0);
    EXPECT_DOUBLE_EQ(dos.back().energyEv, kWide.topEv);
    EXPECT_EQ(dos.back().value, 1.0);
    const EnergySample& middle = dos[dos.size() / 2];
    EXPECT_NEAR(middle.value,
                std::sqrt((middle.energyEv - row.bandGapEv) / (kWide.topEv - row.bandGapEv)),
                1e-12);
    EXPECT_DOUBLE_EQ(picture.holes.densityOfStates.back().energyEv, kWide.bottomEv);

    ASSERT_EQ(picture.occupancy.size(), 401u);
    EXPECT_EQ(picture.occupancy.front().energyEv, kWide.bottomEv);
    EXPECT_DOUBLE_EQ(picture.occupancy.back().energyEv, kWide.topEv);
    for (const EnergySample& s : picture.occupancy) {
        if (std::fabs(s.energyEv - row.fermiLevelEv) < 1e-12) {
            EXPECT_NEAR(s.value, 0.5, 1e-9);
        }
        EXPECT_NEAR(s.value, 1.0 / (1.0 + std::exp((s.energyEv - row.fermiLevelEv) / kt)), 1e-15);
    }
}

TEST(BandPicture, CarriersBeyondTheExponentialsRangeStayFinite) {
    // Si at 10 K with EF near Ec: holes e^-1350 underflow, the picture still draws a shape.
    const BandPicture picture =
        bandPicture(rowWithEta(10, -25),
                    {compensatedDonor(), {kSiliconConstants, Statistics::FermiDirac}}, kWide, 20);
    EXPECT_EQ(picture.holes.peakDensity, 0.0);
    EXPECT_GT(picture.electrons.peakDensity, 0.0);
    for (const BandCarriers* carriers : {&picture.electrons, &picture.holes}) {
        for (const EnergySample& s : carriers->distribution) {
            ASSERT_TRUE(s.value >= 0.0 && s.value <= 1.0) << s.energyEv;
        }
    }
}

TEST(BandPictureRange, MarginOfSixKTBetweenAQuarterAndHalfAnEVTakingInEveryLevel) {
    RunParameters p{.dEd1 = 45, .nd1 = 1e16};
    const auto rowsUpTo = [](double hottest) {
        return std::vector<ResultRow>{{10, 1.17, 1.1, 1, 0}, {hottest, 1.1, 0.6, 1, 1}};
    };
    EnergyRange range = bandPictureRange(rowsUpTo(100), p);
    EXPECT_DOUBLE_EQ(range.bottomEv, -0.25);
    EXPECT_DOUBLE_EQ(range.topEv, 1.17 + 0.25);
    range = bandPictureRange(rowsUpTo(700), p);
    EXPECT_NEAR(range.bottomEv, -6 * kTEv(700), 1e-12);
    range = bandPictureRange(rowsUpTo(1000), p);
    EXPECT_DOUBLE_EQ(range.topEv, 1.17 + 0.5);

    // A donor deeper than the gap and an acceptor above it widen the range to take them in.
    p.dEd2 = 1500;
    p.nd2 = 1e15;
    p.dEa1 = 1800;
    p.na1 = 1e15;
    range = bandPictureRange(rowsUpTo(100), p);
    EXPECT_DOUBLE_EQ(range.bottomEv, 1.1 - 1.5 - 0.05);
    EXPECT_DOUBLE_EQ(range.topEv, 1.8 + 0.25);
    // A Fermi level inside a band, as Fermi-Dirac runs may have, is in range too.
    std::vector<ResultRow> degenerate = rowsUpTo(100);
    degenerate[0].fermiLevelEv = 1.3;
    EXPECT_DOUBLE_EQ(bandPictureRange(degenerate, p).topEv, 1.8 + 0.25);
    degenerate[0].fermiLevelEv = 2.0;
    EXPECT_DOUBLE_EQ(bandPictureRange(degenerate, p).topEv, 2.0 + 0.25);
    // A row switched off (density 0) takes no part, whatever its level.
    p.nd2 = 0;
    p.na1 = 0;
    range = bandPictureRange(rowsUpTo(100), p);
    EXPECT_DOUBLE_EQ(range.bottomEv, -0.25);
    EXPECT_TRUE(
        bandPicture(rowsUpTo(100)[1], {p, {kSiliconConstants, Statistics::Boltzmann}}, range, 2)
            .levels.size() == 1u);
}

TEST(NearestRow, NearestOnTheChartsOwnAxisTheCoolerOnATie) {
    const std::vector<ResultRow> rows{
        {10, 1, 1, 1, 1}, {20, 1, 1, 1, 1}, {30, 1, 1, 1, 1}, {40, 1, 1, 1, 1}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        TemperatureAxis axis;
        double x;
        std::size_t row;
    } cases[] = {
        {TemperatureAxis::Kelvin, 14, 0},
        {TemperatureAxis::Kelvin, 15, 0},
        {TemperatureAxis::Kelvin, 16, 1},
        {TemperatureAxis::Kelvin, 30, 2},
        {TemperatureAxis::Kelvin, -5, 0},
        {TemperatureAxis::Kelvin, 1e9, 3},
        // 1000/T: 100, 50, 33.3, 25. Halfway between 100 and 50 in x is 75, not T = 13.3 K.
        {TemperatureAxis::InverseKelvin, 80, 0},
        {TemperatureAxis::InverseKelvin, 75, 0},
        {TemperatureAxis::InverseKelvin, 70, 1},
        {TemperatureAxis::InverseKelvin, 30, 2},
        {TemperatureAxis::InverseKelvin, 1e9, 0},
        {TemperatureAxis::InverseKelvin, 0, 3},
        {TemperatureAxis::InverseKelvin, -3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(nearestRow(rows, c.x, c.axis), c.row);
    }
    EXPECT_EQ(nearestRow(rows, nan, TemperatureAxis::Kelvin), std::nullopt);
    EXPECT_EQ(nearestRow({}, 20, TemperatureAxis::Kelvin), std::nullopt);
}

} // namespace
} // namespace quibrel
