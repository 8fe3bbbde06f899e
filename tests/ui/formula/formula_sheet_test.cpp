// The formula sheet: the panel, its captions and five legible formula pictures.
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/formula/formula_sheet.h"

namespace {

struct PictureRow {
    const char* caption;
    const char* captionName;
    QPoint captionAt;
    const char* imageName;
    QRect area;
    QSize bitmap;
};

const PictureRow kRows[] = {
    {"電子濃度", "Label33", {40, 40}, "Image1", {104, 24, 297, 49}, {287, 46}},
    {"正孔濃度", "Label36", {40, 128}, "Image2", {104, 112, 297, 49}, {289, 50}},
    {"イオン化したドナー密度", "Label37", {40, 208}, "Image3", {168, 168, 289, 97}, {272, 89}},
    {"イオン化したアクセプタ密度", "Label38", {40, 280}, "Image4", {192, 272, 329, 73}, {233, 60}},
    {"電荷中性条件", "Label39", {40, 368}, "Image5", {128, 368, 225, 33}, {207, 18}},
};

int inkedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++count;
            }
        }
    }
    return count;
}

class FormulaSheet : public ::testing::Test {
  protected:
    QWidget tabSheet_;
    QWidget* panel_ = quibrel::ui::buildFormulaSheet(&tabSheet_);
};

TEST_F(FormulaSheet, PanelIsWhiteAndPlacedOnTheSheet) {
    ASSERT_NE(panel_, nullptr);
    EXPECT_EQ(panel_->objectName(), QStringLiteral("Panel3"));
    EXPECT_EQ(panel_->parent(), &tabSheet_);
    EXPECT_EQ(panel_->geometry(), QRect(32, 16, 681, 417));
    EXPECT_TRUE(panel_->autoFillBackground());
    EXPECT_EQ(panel_->palette().color(panel_->backgroundRole()), QColor(Qt::white));
}

TEST_F(FormulaSheet, CaptionsAndPicturesStandWhereDesigned) {
    for (const PictureRow& row : kRows) {
        SCOPED_TRACE(row.imageName);
        auto* caption = panel_->findChild<QLabel*>(QString::fromLatin1(row.captionName));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(caption->pos(), row.captionAt);

        auto* image = panel_->findChild<QLabel*>(QString::fromLatin1(row.imageName));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->geometry(), row.area);
        EXPECT_EQ(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
}

TEST_F(FormulaSheet, EveryFormulaIsLegibleBlackOnWhiteAndFitsItsArea) {
    for (const PictureRow& row : kRows) {
        SCOPED_TRACE(row.imageName);
        auto* image = panel_->findChild<QLabel*>(QString::fromLatin1(row.imageName));
        ASSERT_NE(image, nullptr);
        const QPixmap pixmap = image->pixmap();
        ASSERT_FALSE(pixmap.isNull());
        const QSize size = pixmap.deviceIndependentSize().toSize();
        EXPECT_LE(size.width(), row.area.width());
        EXPECT_LE(size.height(), row.area.height());
        EXPECT_GE(size.width(), row.bitmap.width() * 6 / 10) << "set at about the design size";

        const QImage picture = pixmap.toImage();
        EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_GT(inkedPixels(picture), 150) << "the formula was drawn";
    }
}

} // namespace
