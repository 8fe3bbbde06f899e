#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "results/scattering_texts.h"
#include "results/transport_texts.h"

namespace quibrel {
namespace {

TEST(TransportTexts, GridFiguresHaveFourSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1234.5678, "1235"},  {15061.4, "1.506E4"},
        {9999.4, "9999"},     {0.5457, "0.5457"},
        {6270.0, "6270"},     {9.955e14, "9.955E14"},
        {1e-4, "1.000E-4"},   {-1.8641e8, "-1.864E8"},
        {99999.0, "1.000E5"}, {0.0, "0"},
        {-20.236, "-20.24"},  {std::numeric_limits<double>::infinity(), "―"},
        {std::nan(""), "―"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transportCell(c.value), c.text) << c.value;
    }
}

TEST(TransportTexts, TheModelNamesTheHallFactorInUse) {
    EXPECT_TRUE(transportModelText(1.0).ends_with("r_H = 1（単純な模型の値）。"));
    EXPECT_TRUE(transportModelText(1.18).ends_with("r_H = 1.18（設定値）。"));
    EXPECT_NE(transportModelText(1.0).find("Matthiessen"), std::string::npos);
}

// The paragraph names the mechanisms of the list in its order, and reads as it always has.
TEST(TransportTexts, TheModelNamesEveryMechanismOfTheList) {
    EXPECT_EQ(transportModelText(1.18),
              "移動度は格子散乱 μL = μL300·(T/300)^−θ、イオン化不純物散乱（この計算の ND⁺ + NA⁻ "
              "による Brooks–Herring / Conwell–Weisskopf、n + p による遮蔽）、中性不純物散乱"
              "（Erginsoy）を Matthiessen 則 1/μ = 1/μL + 1/μI + 1/μN で合わせたもの。σ = q(nμn "
              "+ pμp)、ρ = 1/σ、R_H = r_H(pμp² − nμn²)/(q(nμn + pμp)²)。ホール因子は r_H = "
              "1.18（設定値）。");
    const std::string model = transportModelText(1.0);
    std::size_t previous = 0;
    for (const ScatteringMechanismEntry& entry : kScatteringMechanisms) {
        const ScatteringTexts texts = scatteringTexts(entry.id);
        const std::size_t at = model.find(texts.model);
        EXPECT_NE(at, std::string::npos) << entry.key;
        EXPECT_GE(at, previous) << entry.key;
        previous = at;
        EXPECT_NE(model.find("1/" + std::string(texts.symbol)), std::string::npos) << entry.key;
        EXPECT_NE(std::string_view(texts.label), "") << entry.key;
    }
}

TEST(TransportTexts, FindingsSayWhatIsThereAndWhatIsNot) {
    TransportAnalysis none;
    const auto empty = transportFindingTexts(none, 1e15, 1.0);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0], "ホール係数の符号はこの温度範囲で変わりません。");
    EXPECT_NE(empty[1].find("5 点に満たない"), std::string::npos);

    TransportAnalysis all;
    all.signChangesK = {358.04};
    all.conductivityGap = ConductivityGapFit{375, 600, 226, {-4500, 10}, 0.782, 0.792, 466.9};
    all.hallPlateauDensity = 1.0494e15;
    const auto texts = transportFindingTexts(all, 1e15, 1.18);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].rfind("ホール係数の符号が変わる温度: 358.0 K（", 0), 0u) << texts[0];
    EXPECT_EQ(
        texts[1].rfind("真性領域 375〜600 K の ln σ − 1/T の傾きから 2k|傾き| = 0.782 eV。", 0), 0u)
        << texts[1];
    EXPECT_NE(texts[1].find("0.792 eV"), std::string::npos);
    EXPECT_EQ(texts[2],
              "外因性領域のホール密度 1/(q|R_H|) は 1.049E15 cm⁻³（Nnet/r_H = 8.475E14 cm⁻³）。");
    EXPECT_EQ(signChangeName(358.04), "反転 358 K");
}

} // namespace
} // namespace quibrel
