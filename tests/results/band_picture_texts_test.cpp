// The band picture's texts: per cent figures that never round a partly ionised level to 100 or
// 0, the level names, and a caption that gives the row in the grid's forms and says what is
// drawn with which occupancy.
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "results/band_picture_texts.h"

namespace quibrel {
namespace {

TEST(BandPictureTexts, PercentFiguresKeepPartlyIonisedLevelsOffTheEnds) {
    const struct {
        double fraction;
        const char* text;
    } cases[] = {
        {1.0 / 3.0, "33.3 %"},
        {0.2, "20.0 %"},
        {0.9996, "99.96 %"},
        {0.99949, "99.9 %"},
        {0.999999999, "> 99.999999 %"},
        {1.0, "100 %"},
        {3.46e-5, "0.0035 %"},
        {1e-12, "< 0.000001 %"},
        {0.0004, "0.040 %"},
        {0.0, "0 %"},
        {std::numeric_limits<double>::quiet_NaN(), "―"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ionisedPercentText(c.fraction), c.text) << c.fraction;
    }
}

TEST(BandPictureTexts, LevelAndCarrierNamesSayWhichRowWhichChargeAndHowMany) {
    EXPECT_EQ(levelLabelText({DopantKind::Donor, 1, 1.08, 1e16, 0.999}), "ED1  ND1⁺/ND1 = 99.9 %");
    EXPECT_EQ(levelLabelText({DopantKind::Acceptor, 2, 0.1, 1e15, 0.125}),
              "EA2  NA2⁻/NA2 = 12.5 %");
    EXPECT_EQ(levelLabelText({DopantKind::Acceptor, 1, 0.045, 1e15, 1 - 1e-12}),
              "EA1  NA1⁻/NA1 > 99.999999 %");
    EXPECT_EQ(carrierLabelText(true, 8.96430663403173e15), "n(E):  n = 8.96E15 cm^-3");
    EXPECT_EQ(carrierLabelText(false, 5.46e-172), "p(E):  p = 5.46E-172 cm^-3");
    EXPECT_EQ(carrierLabelText(false, 2e4), "p(E):  p = 2E4 cm^-3");
}

TEST(BandPictureTexts, CaptionGivesTheRowAndWhatIsScaledAndWithWhichOccupancy) {
    BandPicture picture;
    picture.row = {300, 1.124519234, 0.9187629712, 9.9685e15, 22521.25};
    picture.kTEv = 0.025849;
    picture.electrons.peakDensity = 1.2345e19;
    picture.holes.peakDensity = 3.4e-7;
    std::vector<std::string> lines = bandPictureCaption(picture);
    ASSERT_EQ(lines.size(), 4u) << "no levels, no line about them";
    EXPECT_EQ(lines[0], "T = 300.000 K　Eg = 1.12451923 eV　EF = 0.91876297 eV　kT = 25.85 meV");
    EXPECT_EQ(lines[1], "n = 9.9685E15 cm^-3　p = 22521.25 cm^-3");
    EXPECT_NE(lines[2].find("(n(E) 1.23E19, p(E) 3.4E-7 cm^-3 eV^-1)"), std::string::npos)
        << lines[2];
    EXPECT_NE(lines[3].find("ボルツマン近似"), std::string::npos);

    picture.statistics = Statistics::FermiDirac;
    picture.row.holes = 0;
    picture.kTEv = 0.000862;
    picture.levels.push_back({DopantKind::Donor, 1, 1.1, 1e16, 0.5});
    lines = bandPictureCaption(picture);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("kT = 0.862 meV"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("p(E) は描画なし (p = 0)"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3].find("ボルツマン"), std::string::npos);
    EXPECT_NE(lines[3].find("フェルミ・ディラック分布"), std::string::npos);
    EXPECT_NE(lines[4].find("イオン化率"), std::string::npos);

    // An axis with a break says where it is squeezed.
    picture.axis = EnergyAxis({{-0.01, 0.01, 0.0, 0.2, false},
                               {0.01, 1.1, 0.2, 0.25, true},
                               {1.1, 1.2, 0.25, 1.0, false}});
    lines = bandPictureCaption(picture);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], "灰色の帯の所はエネルギー軸を縮めてあります (ほかは同じ縮尺)。");
}

} // namespace
} // namespace quibrel
