// The analysis sheet's texts: table cells, the paragraphs for either type, the advice when a
// fit is missing, and the thresholds as the analysis applies them.
#include <gtest/gtest.h>

#include <string>

#include "results/analysis_texts.h"

namespace quibrel {
namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string joined(const std::vector<std::string>& paragraphs) {
    std::string all;
    for (const std::string& paragraph : paragraphs) {
        all += paragraph + "\n";
    }
    return all;
}

SweepAnalysis nTypeAnalysis() {
    SweepAnalysis a;
    a.type = ConductionType::N;
    a.netDoping = 1e15;
    a.firstK = 10;
    a.lastK = 1000;
    a.gapAtZeroEv = 1.17;
    a.regimes = {{Regime::FreezeOut, 0, 81, 10, 91},
                 {Regime::Intrinsic, 82, 990, 92, 699.9000000000906}};
    a.fits = {{FitKind::FreezeOut,
               10,
               57,
               48,
               {-520, 30},
               0.0223873,
               0.0447747,
               EstimatedInput::DonorLevel1,
               0.045},
              {FitKind::Intrinsic,
               533,
               1000,
               468,
               {-7285, 40},
               0.627581,
               1.255162,
               EstimatedInput::Gap,
               1.252064}};
    return a;
}

TEST(AnalysisTexts, TablesShowTheRegimesAndTheFitsAgainstTheirInputs) {
    const TextTable regimes = regimeTable(nTypeAnalysis());
    ASSERT_EQ(regimes.rows.size(), 2u);
    EXPECT_EQ(regimes.rows[0], (std::vector<std::string>{"フリーズアウト領域", "10", "91", "82"}));
    EXPECT_EQ(regimes.rows[1][0], "真性領域");
    EXPECT_EQ(regimes.rows[1][2], "699.9");

    const TextTable fits = fitTable(nTypeAnalysis());
    ASSERT_EQ(fits.headers.size(), 8u);
    ASSERT_EQ(fits.rows.size(), 2u);
    EXPECT_EQ(fits.rows[0],
              (std::vector<std::string>{"フリーズアウト", "10 – 57", "48", "22.39 meV", "44.77 meV",
                                        "⊿ED1", "45.00 meV", "-0.5 %"}));
    EXPECT_EQ(fits.rows[1][4], "1.2552 eV");
    EXPECT_EQ(fits.rows[1][5], "Eg (0 K へ外挿)");
    EXPECT_EQ(fits.rows[1][7], "+0.2 %");

    SweepAnalysis two = nTypeAnalysis();
    two.fits[0].estimates = EstimatedInput::None;
    two.fits[0].inputEv.reset();
    const TextTable unnamed = fitTable(two);
    EXPECT_EQ(unnamed.rows[0][5], "―");
    EXPECT_EQ(unnamed.rows[0][7], "―");
    EXPECT_TRUE(contains(joined(analysisParagraphs(two)), "ドナーが 2 種類"));
}

TEST(AnalysisTexts, KeptRunsFitsStandBesideEachOtherUnderTheirNames) {
    const SweepAnalysis shown = nTypeAnalysis();
    SweepAnalysis none;
    none.type = ConductionType::P;
    const TextTable table = fitComparisonTable(
        {{"Si ND1=1E15 ⊿ED1=45（表示中）", &shown}, {"Si NA1=1E16 ⊿EA1=45", &none}});
    ASSERT_EQ(table.headers.size(), 7u);
    EXPECT_EQ(table.headers[0], "計算");
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0],
              (std::vector<std::string>{"Si ND1=1E15 ⊿ED1=45（表示中）", "フリーズアウト",
                                        "10 – 57", "44.77 meV", "⊿ED1", "45.00 meV", "-0.5 %"}));
    EXPECT_EQ(table.rows[1][1], "真性");
    EXPECT_EQ(table.rows[1][3], "1.2552 eV");
    EXPECT_EQ(table.rows[2], (std::vector<std::string>{"Si NA1=1E16 ⊿EA1=45", "当てはめなし", "―",
                                                       "―", "―", "―", "―"}));
    EXPECT_TRUE(fitComparisonTable({}).rows.empty());
}

TEST(AnalysisTexts, ParagraphsSpeakOfTheMajorityKind) {
    const std::string n = joined(analysisParagraphs(nTypeAnalysis()));
    EXPECT_TRUE(contains(n, "【傾きの意味】ln n"));
    EXPECT_TRUE(contains(n, "√(Nc·ND/2)"));
    EXPECT_TRUE(contains(n, "【補償があると傾きは 2 倍】"));
    EXPECT_TRUE(contains(n, "補償不純物がないので"));
    EXPECT_TRUE(contains(n, "接線の外挿値は 1.2521 eV、Eg(0) は 1.1700 eV"));

    SweepAnalysis p = nTypeAnalysis();
    p.type = ConductionType::P;
    p.compensatingDoping = 1e14;
    const std::string text = joined(analysisParagraphs(p));
    EXPECT_TRUE(contains(text, "√(Nv·NA/4)"));
    EXPECT_TRUE(contains(text, "⊿EA"));
    EXPECT_FALSE(contains(text, "補償不純物がないので"));
    EXPECT_TRUE(contains(analysisSummaryText(p), "ｐ形"));
    EXPECT_TRUE(contains(analysisSummaryText(p), "Ncomp = 1E14 cm^-3"));
}

TEST(AnalysisTexts, AMissingFitSaysWhatToChange) {
    const struct {
        MissingFit missing;
        double firstK;
        double lastK;
        const char* advice;
    } cases[] = {
        {{FitKind::FreezeOut, 3, FitShortfall::TooFewRows}, 10, 1000, "温度間隔を小さく"},
        {{FitKind::FreezeOut, 0, FitShortfall::NoRowsInSweep}, 100, 400, "開始温度を下げて"},
        {{FitKind::FreezeOut, 0, FitShortfall::NoRowsInSweep}, 10, 400, "10 K 以上では"},
        {{FitKind::Intrinsic, 0, FitShortfall::NoRowsInSweep}, 100, 400, "終了温度を上げて"},
        {{FitKind::Intrinsic, 0, FitShortfall::NoRowsInSweep}, 10, 1000, "ドーピングを下げる"},
        {{FitKind::FreezeOut, 0, FitShortfall::OutOfReach}, 10, 1000, "補償が強く"},
    };
    for (const auto& c : cases) {
        SweepAnalysis a;
        a.firstK = c.firstK;
        a.lastK = c.lastK;
        a.missing = {c.missing};
        const std::vector<std::string> paragraphs = analysisParagraphs(a);
        EXPECT_TRUE(contains(paragraphs.back(), c.advice)) << c.advice;
    }
}

TEST(AnalysisTexts, ThresholdsAreTheOnesTheAnalysisApplies) {
    const std::string text(analysisThresholdsText());
    EXPECT_EQ(AnalysisThresholds::freezeOutBelow, 0.9);
    EXPECT_EQ(AnalysisThresholds::extrinsicUpTo, 1.1);
    EXPECT_EQ(AnalysisThresholds::fitFloor, 1e4);
    EXPECT_EQ(AnalysisThresholds::minimumFitRows, 5);
    EXPECT_EQ(AnalysisThresholds::freezeOutFitAbove, 10);
    EXPECT_EQ(AnalysisThresholds::freezeOutFitUpTo, 0.3);
    EXPECT_EQ(AnalysisThresholds::compensatedFitUpTo, 0.1);
    for (const char* rule :
         {"ni ≥ Nnet", "m < 0.9·Nnet", "m ≤ 1.1·Nnet", "5 点以上", "m < 1E4 cm^-3",
          "10·Ncomp ≤ m ≤ 0.3·Nnet", "m ≤ 0.1·Ncomp", "y = m·T^(−3/4)", "y = ni·T^(−3/2)"}) {
        EXPECT_TRUE(contains(text, rule)) << rule;
    }
}

} // namespace
} // namespace quibrel
