// The band picture's energy axis on the cases a class tries first: at 30 K and 50 K the lines
// of the band edges, the levels and the Fermi level stand a label's height apart wherever
// their energies differ by two kT or more, every one of them on a stretch drawn to scale; the
// axis is one piecewise straight map, the same scale wherever it is not broken; and a hot
// crystal keeps the whole gap to one scale.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/band_energy_axis.h"
#include "analysis/band_picture.h"
#include "engine/sweep.h"
#include "tests/support/sweep_rows.h"

namespace quibrel {
namespace {

// The plot of the band picture as the window lays it out, and a label's height.
constexpr double kPlotHeightPx = 256.0;
constexpr double kLabelHeightPx = 14.0;

struct Case {
    const char* name;
    double dEd1, nd1, dEd2, nd2, dEa1, na1;
    Statistics statistics;
};

const Case kCases[] = {
    {"n-type, one 45 meV donor at 1E16", 45, 1e16, 0, 0, 0, 0, Statistics::Boltzmann},
    {"compensated, 39 meV donor and 45 meV acceptor", 39, 1e16, 0, 0, 45, 1e15,
     Statistics::Boltzmann},
    {"p-type, one 45 meV acceptor at 1E16", 0, 0, 0, 0, 45, 1e16, Statistics::Boltzmann},
    {"two donors, 45 meV at 1E15 and 300 meV at 1E16", 45, 1e15, 300, 1e16, 0, 0,
     Statistics::Boltzmann},
    {"degenerate, 45 meV donor at 1E20, Fermi-Dirac", 45, 1e20, 0, 0, 0, 0, Statistics::FermiDirac},
};

RunParameters parametersOf(const Case& c) {
    return {.tStart = 10,
            .tEnd = 700,
            .tStep = 10,
            .dEd1 = c.dEd1,
            .dEd2 = c.dEd2,
            .dEa1 = c.dEa1,
            .nd1 = c.nd1,
            .nd2 = c.nd2,
            .na1 = c.na1};
}

struct Feature {
    std::string name;
    double energyEv;
};

std::vector<Feature> featuresOf(const BandPicture& picture) {
    std::vector<Feature> features{{"Ec", picture.conductionEdgeEv},
                                  {"Ev", picture.valenceEdgeEv},
                                  {"EF", picture.row.fermiLevelEv}};
    for (const DopantLevel& level : picture.levels) {
        features.push_back(
            {(level.kind == DopantKind::Donor ? "ED" : "EA") + std::to_string(level.number),
             level.energyEv});
    }
    return features;
}

void expectWellFormed(const EnergyAxis& axis) {
    const std::vector<EnergyPiece>& pieces = axis.pieces();
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front().bottomHeight, 0.0);
    EXPECT_EQ(pieces.back().topHeight, 1.0);
    double perEv = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const EnergyPiece& piece = pieces[i];
        EXPECT_GT(piece.topEv, piece.bottomEv) << i;
        EXPECT_GT(piece.topHeight, piece.bottomHeight) << i;
        if (i > 0) {
            EXPECT_EQ(piece.bottomEv, pieces[i - 1].topEv) << i;
            EXPECT_EQ(piece.bottomHeight, pieces[i - 1].topHeight) << i;
            EXPECT_FALSE(piece.compressed && pieces[i - 1].compressed) << i;
        }
        if (!piece.compressed) {
            const double slope =
                (piece.topHeight - piece.bottomHeight) / (piece.topEv - piece.bottomEv);
            if (perEv == 0) {
                perEv = slope;
            }
            EXPECT_NEAR(slope, perEv, 1e-9 * perEv) << "one scale wherever unbroken";
        } else {
            EXPECT_NEAR((piece.topHeight - piece.bottomHeight) * kPlotHeightPx, 14.0, 1e-9);
        }
    }
}

TEST(BandPictureAxis, AtLowTemperatureTheLinesStandALabelApartOnStretchesDrawnToScale) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const RunParameters p = parametersOf(c);
        const MaterialConstants si = materialConstantsFor(kSilicon);
        const std::vector<ResultRow> rows = testing::sweepRows(p, si, c.statistics);
        const EnergyRange frame = bandPictureRange(rows, p);
        for (const double t : {30.0, 50.0, 300.0}) {
            SCOPED_TRACE(t);
            const auto row = std::find_if(rows.begin(), rows.end(), [t](const ResultRow& r) {
                return std::fabs(r.temperature - t) < 1e-9;
            });
            ASSERT_NE(row, rows.end());
            const BandPicture picture =
                zoomedBandPicture(*row, {p, {si, c.statistics}}, frame, kPlotHeightPx, 512);
            const EnergyAxis& axis = picture.axis;
            expectWellFormed(axis);
            EXPECT_EQ(picture.range.bottomEv, axis.range().bottomEv);
            EXPECT_EQ(picture.range.topEv, axis.range().topEv);
            const std::vector<Feature> features = featuresOf(picture);
            for (const Feature& f : features) {
                SCOPED_TRACE(f.name);
                // In range, and on a stretch drawn to scale, never in a break.
                EXPECT_GE(f.energyEv, axis.range().bottomEv);
                EXPECT_LE(f.energyEv, axis.range().topEv);
                for (const EnergyPiece& piece : axis.pieces()) {
                    EXPECT_FALSE(piece.compressed && f.energyEv > piece.bottomEv &&
                                 f.energyEv < piece.topEv);
                }
                EXPECT_NEAR(axis.energyAt(axis.heightOf(f.energyEv)), f.energyEv, 1e-12);
            }
            if (t > 50.0) {
                continue;
            }
            for (std::size_t i = 0; i < features.size(); ++i) {
                for (std::size_t j = i + 1; j < features.size(); ++j) {
                    const double apartEv = std::fabs(features[i].energyEv - features[j].energyEv);
                    if (apartEv < 2 * picture.kTEv) {
                        continue; // EF pinned at a level: as close as the physics puts them
                    }
                    const double apartPx = std::fabs(axis.heightOf(features[i].energyEv) -
                                                     axis.heightOf(features[j].energyEv)) *
                                           kPlotHeightPx;
                    EXPECT_GE(apartPx, kLabelHeightPx)
                        << features[i].name << " and " << features[j].name << ", " << apartEv * 1000
                        << " meV apart";
                }
            }
        }
    }
}

TEST(BandPictureAxis, AHotCrystalKeepsTheWholeGapToOneScale) {
    const Case& c = kCases[0];
    const RunParameters p = parametersOf(c);
    const MaterialConstants si = materialConstantsFor(kSilicon);
    const std::vector<ResultRow> rows = testing::sweepRows(p, si);
    const BandPicture picture = zoomedBandPicture(rows.back(), {p, {si, c.statistics}},
                                                  bandPictureRange(rows, p), kPlotHeightPx, 512);
    ASSERT_EQ(picture.row.temperature, 700.0);
    EXPECT_FALSE(picture.axis.broken());
    EXPECT_LE(picture.range.bottomEv, picture.valenceEdgeEv - 5 * picture.kTEv);
    EXPECT_GE(picture.range.topEv, picture.conductionEdgeEv + 5 * picture.kTEv);
}

TEST(BandPictureAxis, OneScaleMapsEnergiesStraightAndNothingToBreakGivesTheFrame) {
    const EnergyAxis axis(EnergyRange{-0.25, 1.75});
    EXPECT_FALSE(axis.broken());
    EXPECT_DOUBLE_EQ(axis.heightOf(-0.25), 0.0);
    EXPECT_DOUBLE_EQ(axis.heightOf(0.75), 0.5);
    EXPECT_DOUBLE_EQ(axis.heightOf(2.75), 1.5) << "beyond the range at the end piece's scale";
    EXPECT_DOUBLE_EQ(axis.energyAt(0.25), 0.25);
    // No temperature, or no plot: the frame at one scale.
    const BandFeatures cold{0.0, 1.17, 0.0, 1.15, {1.125}};
    const EnergyAxis frame = bandPictureAxis(cold, {-0.25, 1.42}, 256);
    EXPECT_FALSE(frame.broken());
    EXPECT_DOUBLE_EQ(frame.range().bottomEv, -0.25);
    EXPECT_DOUBLE_EQ(frame.range().topEv, 1.42);
    const BandFeatures warm{0.0026, 1.17, 0.0, 1.15, {1.125}};
    EXPECT_FALSE(bandPictureAxis(warm, {-0.25, 1.42}, 0).broken());
    // A break squeezes the gap between the valence band's stretch and the rest.
    const EnergyAxis zoomed = bandPictureAxis(warm, {-0.25, 1.42}, 256);
    ASSERT_TRUE(zoomed.broken());
    EXPECT_NEAR(zoomed.range().bottomEv, -6 * 0.0026, 1e-12);
    EXPECT_NEAR(zoomed.range().topEv, 1.17 + 6 * 0.0026, 1e-12);
    EXPECT_EQ(zoomed.pieces().size(), 3u);
}

} // namespace
} // namespace quibrel
