// The program's icon: a square band diagram that stays readable from 16 to 256 pixels, and its
// SVG form drawing the same picture.
#include "ui/toolkit/program_icon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using quibrel::ui::programIcon;
using quibrel::ui::scalableProgramIcon;

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// What one row of the icon's middle shows: the colour most of its pixels are close to.
char rowKind(const QImage& icon, int y) {
    const int side = icon.width();
    const struct {
        char kind;
        QRgb colour;
    } kinds[] = {{'C', qRgb(255, 193, 77)}, {'F', qRgb(255, 255, 255)}, {'V', qRgb(120, 204, 255)}};
    // Between the electrons and the holes, across the middle third.
    for (const auto& k : kinds) {
        int close = 0;
        int count = 0;
        for (int x = side / 3; x < side - side / 3; ++x, ++count) {
            close += distance(icon.pixel(x, y), k.colour) < 40 ? 1 : 0;
        }
        // The Fermi level is dashed from 48 pixels: its dashes cover most of a row.
        if (close * 10 >= count * 6) {
            return k.kind;
        }
    }
    return '.';
}

// The rows from top to bottom as runs of kinds: "C" for a band of the conduction colour and
// so on, "." for anything else; e.g. ".C.F.V.".
std::string rowRuns(const QImage& icon, std::vector<int>* lengths) {
    std::string runs;
    for (int y = 0; y < icon.height(); ++y) {
        const char kind = rowKind(icon, y);
        if (runs.empty() || runs.back() != kind) {
            runs += kind;
            lengths->push_back(0);
        }
        ++lengths->back();
    }
    return runs;
}

TEST(ProgramIcon, BandsAndFermiLevelStaySeparateLinesAtEverySize) {
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(pixels);
        const QImage icon = programIcon(pixels).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels));
        // A square tile: opaque in the middle of every edge, transparent in the corners.
        EXPECT_EQ(qAlpha(icon.pixel(pixels / 2, pixels / 2)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(pixels / 2, 0 + pixels / 16)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(0 + pixels / 16, pixels / 2)), 255);
        EXPECT_LT(qAlpha(icon.pixel(0, 0)), 128);
        std::vector<int> lengths;
        const std::string runs = rowRuns(icon, &lengths);
        ASSERT_EQ(runs, ".C.F.V.") << "conduction band, Fermi level and valence band apart";
        EXPECT_GE(lengths[1], 2) << "conduction band thickness";
        EXPECT_GE(lengths[5], 2) << "valence band thickness";
        EXPECT_GE(lengths[3], 1) << "Fermi level thickness";
        EXPECT_GE(lengths[2], 1) << "gap above the Fermi level";
        EXPECT_GE(lengths[4], lengths[2]) << "the Fermi level nearer the conduction band";
    }
}

TEST(ProgramIcon, ElectronsShowAboveTheConductionBandFromSixteenPixels) {
    for (const int pixels : {16, 24, 48, 256}) {
        SCOPED_TRACE(pixels);
        const QImage icon = programIcon(pixels).convertToFormat(QImage::Format_ARGB32);
        int reddish = 0;
        for (int y = 0; y < pixels * 84 / 256; ++y) {
            for (int x = 0; x < pixels; ++x) {
                reddish += distance(icon.pixel(x, y), qRgb(255, 112, 80)) < 90 ? 1 : 0;
            }
        }
        EXPECT_GE(reddish, std::max(2, 3 * pixels * pixels / 1000));
    }
}

TEST(ProgramIcon, TheScalableFormIsTheSameDrawingInVectorElements) {
    const QByteArray svg = scalableProgramIcon();
    EXPECT_FALSE(svg.contains("<image")) << "no embedded picture";
    EXPECT_FALSE(svg.contains("font")) << "no text and no fonts";
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 256 256\""));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    const int pixels = 256;
    QImage drawn(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    const QImage icon = programIcon(pixels);
    int differing = 0;
    long long total = 0;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = icon.pixel(x, y);
            const int d = std::max(distance(a, b), std::abs(qAlpha(a) - qAlpha(b)));
            differing += d > 16 ? 1 : 0;
            total += d;
        }
    }
    // Antialiased edges (the tile's corners, the circles) may round a little differently; a
    // missing or shifted shape differs by a hundred or more over hundreds of pixels.
    EXPECT_LT(differing, pixels * pixels / 200);
    EXPECT_LT(static_cast<double>(total) / (pixels * pixels), 1.0);
}

TEST(ProgramIcon, BelowSixteenPixelsItIsTheSixteenPixelIconScaled) {
    EXPECT_TRUE(programIcon(0).isNull());
    const QImage tiny = programIcon(8);
    ASSERT_EQ(tiny.size(), QSize(8, 8));
    EXPECT_EQ(qAlpha(tiny.pixel(4, 4)), 255);
}

} // namespace
