#include "packaging/program_icon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "ui/help/program_picture.h"

namespace {

using quibrel::packaging::programIcon;
using quibrel::packaging::scalableProgramIcon;

// At the picture's own height the icon needs no scaling, and its middle is the picture.
TEST(ProgramIcon, AtThePictureHeightTheMiddleIsThePicture) {
    const QImage picture = quibrel::ui::programPicture().convertToFormat(QImage::Format_ARGB32);
    const QImage icon = programIcon(279).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(279, 279));
    EXPECT_EQ(icon.copy(61, 0, 157, 279), picture);
    for (int y = 0; y < 279; ++y) {
        for (const int x : {0, 60, 218, 278}) {
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), 0) << x << "," << y;
        }
    }
}

TEST(ProgramIcon, SmallIconsFitTheHeightCentredWithTransparentSides) {
    for (const int pixels : {48, 128, 256}) {
        const QImage icon = programIcon(pixels);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels));
        ASSERT_TRUE(icon.hasAlphaChannel());
        for (const int y : {0, pixels / 2, pixels - 1}) {
            int first = -1;
            int last = -1;
            for (int x = 0; x < pixels; ++x) {
                if (qAlpha(icon.pixel(x, y)) > 0) {
                    last = x;
                    first = first < 0 ? x : first;
                }
            }
            const double width = 157.0 * pixels / 279;
            EXPECT_NEAR(last - first + 1, width, 2) << pixels << " px, row " << y;
            EXPECT_LE(std::abs(first - (pixels - 1 - last)), 1) << pixels << " px, row " << y;
        }
    }
    EXPECT_TRUE(programIcon(0).isNull());
}

TEST(ProgramIcon, TheScalableFormDrawsLikeThePixelIcon) {
    QSvgRenderer renderer(scalableProgramIcon());
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 279, 279));
    const int pixels = 128;
    QImage drawn(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    const QImage icon = programIcon(pixels);
    int largest = 0;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = icon.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    // Antialiasing may round a little differently; a missing or shifted stroke differs by
    // a hundred or more.
    EXPECT_LE(largest, 8);
}

} // namespace
