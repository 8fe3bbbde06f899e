// The formula sheet: the panel, its captions and five legible formula pictures.
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegion>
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
    quibrel::ui::FormulaSheet* panel_ = quibrel::ui::buildFormulaSheet(&tabSheet_);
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

// After a Fermi-Dirac run: n = N_C F_1/2(eta_C) and p = N_V F_1/2(eta_V) with eta and N defined,
// in the place of the designed band densities and wider, and F_1/2 beside the ionised donors.
const PictureRow kFermiDiracRows[] = {
    {nullptr, nullptr, {}, "FermiDiracImage1", {104, 24, 569, 49}, {560, 46}},
    {nullptr, nullptr, {}, "FermiDiracImage2", {104, 112, 569, 49}, {560, 50}},
    {"フェルミ・ディラック積分",
     "FermiDiracIntegralLabel",
     {472, 176},
     "FermiDiracImage3",
     {464, 196, 209, 49},
     {209, 46}},
    {nullptr, nullptr, {}, "FermiDiracImage4", {472, 246, 201, 22}, {160, 20}},
};

TEST_F(FormulaSheet, AFermiDiracRunShowsTheFermiDiracBandDensitiesInsideThePanel) {
    EXPECT_EQ(panel_->statistics(), quibrel::Statistics::Boltzmann);
    EXPECT_EQ(panel_->findChild<QLabel*>(QStringLiteral("FermiDiracImage1")), nullptr)
        << "made only when first shown";
    panel_->setStatistics(quibrel::Statistics::FermiDirac);
    EXPECT_EQ(panel_->statistics(), quibrel::Statistics::FermiDirac);
    for (const char* designed : {"Image1", "Image2"}) {
        EXPECT_FALSE(panel_->findChild<QLabel*>(QString::fromLatin1(designed))->isVisibleTo(panel_))
            << designed;
    }
    for (const char* kept : {"Label33", "Label36", "Image3", "Image4", "Image5"}) {
        EXPECT_TRUE(panel_->findChild<QLabel*>(QString::fromLatin1(kept))->isVisibleTo(panel_))
            << kept;
    }
    QRegion inked;
    for (const PictureRow& row : kFermiDiracRows) {
        SCOPED_TRACE(row.imageName);
        if (row.caption != nullptr) {
            auto* caption = panel_->findChild<QLabel*>(QString::fromLatin1(row.captionName));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text(), QString::fromUtf8(row.caption));
            EXPECT_EQ(caption->pos(), row.captionAt);
            EXPECT_TRUE(caption->isVisibleTo(panel_));
        }
        auto* image = panel_->findChild<QLabel*>(QString::fromLatin1(row.imageName));
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isVisibleTo(panel_));
        EXPECT_EQ(image->geometry(), row.area);
        EXPECT_TRUE(panel_->contentsRect().contains(row.area));
        const QPixmap pixmap = image->pixmap();
        const QSize size = pixmap.deviceIndependentSize().toSize();
        EXPECT_LE(size.width(), row.area.width());
        EXPECT_LE(size.height(), row.area.height());
        EXPECT_GE(size.width(), row.bitmap.width() * 6 / 10) << "set at about the design size";
        EXPECT_GT(inkedPixels(pixmap.toImage()), 100) << "the formula was drawn";
        // No picture lies on another one's ink.
        const QRect drawn(row.area.topLeft(), size);
        EXPECT_FALSE(inked.intersects(drawn));
        inked += drawn;
    }
    for (const char* neighbour : {"Image3", "Image4", "Image5"}) {
        const QLabel* const image = panel_->findChild<QLabel*>(QString::fromLatin1(neighbour));
        const QRect drawn(image->pos(), image->pixmap().deviceIndependentSize().toSize());
        EXPECT_FALSE(inked.intersects(drawn)) << neighbour;
    }
}

// Back to Boltzmann statistics the sheet is the designed one, pixel for pixel.
TEST_F(FormulaSheet, BoltzmannStatisticsShowTheDesignedSheetUnchanged) {
    const QImage designed = panel_->grab().toImage();
    panel_->setStatistics(quibrel::Statistics::FermiDirac);
    const QImage fermiDirac = panel_->grab().toImage();
    EXPECT_NE(fermiDirac, designed);
    panel_->setStatistics(quibrel::Statistics::Boltzmann);
    EXPECT_EQ(panel_->grab().toImage(), designed);
    panel_->setStatistics(quibrel::Statistics::FermiDirac);
    EXPECT_EQ(panel_->grab().toImage(), fermiDirac);
}

} // namespace
