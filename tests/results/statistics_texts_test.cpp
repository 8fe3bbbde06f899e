// The texts that name a run's statistics and warn about a degenerate Boltzmann run.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "results/degeneracy_texts.h"
#include "results/log_text.h"
#include "results/statistics_texts.h"

namespace quibrel {
namespace {

TEST(StatisticsTexts, OnlyAFermiDiracHeaderIsMarked) {
    EXPECT_EQ(logHeaderText(Statistics::Boltzmann), logHeaderText());
    EXPECT_EQ(logHeaderText(Statistics::FermiDirac),
              logHeaderText() + "  ※フェルミ・ディラック統計で計算");
    EXPECT_EQ(logHeaderText(Statistics::FermiDirac).find('\n'), std::string::npos);
    EXPECT_EQ(statisticsStatusText(Statistics::Boltzmann), "  ボルツマン統計");
    EXPECT_EQ(statisticsStatusText(Statistics::FermiDirac), "  フェルミ・ディラック統計");
}

// The spans of a sweep that held the condition from `first` to `last` [K] by 1 K steps, with
// rows that did not hold it between.
TemperatureSpans temperatureSpans(std::initializer_list<TemperatureSpan> spans) {
    TemperatureSpans s;
    double t = 0;
    for (const TemperatureSpan& span : spans) {
        s.add(t, false);
        for (t = span.first; t <= span.last; t += 1) {
            s.add(t, true);
        }
        s.add(t, false);
    }
    return s;
}

TemperatureSpans temperatureSpan(double first, double last) {
    TemperatureSpans s;
    s.add(first, true);
    s.add(last, true);
    return s;
}

TEST(DegeneracyTexts, NameTheBandTheTemperaturesAndTheRemedy) {
    DegeneracyReport none;
    EXPECT_EQ(degeneracyWarningText(none, kWindowDegeneracyRemedy), "");

    DegeneracyReport conduction;
    conduction.conduction.degenerate = temperatureSpan(250, 699.9);
    EXPECT_EQ(degeneracyWarningText(conduction, kCommandDegeneracyRemedy),
              "縮退の警告：伝導帯では 250～699.9 K でフェルミ準位がバンド端から 3kT "
              "以内にあり、ボルツマン統計による電子濃度は過大です。--statistics=fermi-dirac "
              "で計算し直して下さい。");

    DegeneracyReport both;
    both.conduction.degenerate = temperatureSpan(300, 300);
    both.valence.degenerate = temperatureSpan(10, 700);
    both.valence.atEdge = temperatureSpan(10, 20);
    EXPECT_EQ(degeneracyWarningText(both, kWindowDegeneracyRemedy),
              "縮退の警告：伝導帯では 300 K でフェルミ準位がバンド端から 3kT 以内にあり、"
              "ボルツマン統計による電子濃度は過大です。価電子帯では 10～700 K "
              "でフェルミ準位がバンド端から 3kT 以内にあり、ボルツマン統計による正孔濃度は過大"
              "です。10～20 K ではフェルミ準位が価電子帯端に張り付いており（中性条件の解がバンド"
              "ギャップの外にあります）、その結果は意味を持ちません。オプション → "
              "環境設定の「フェルミ・ディラック統計で計算する」で計算し直して下さい。");
}

// Each span is named, joined as a list; the temperatures between are not claimed.
TEST(DegeneracyTexts, NameEverySpanOfABand) {
    struct Case {
        const char* name;
        TemperatureSpans degenerate;
        TemperatureSpans atEdge;
        const char* expected;
    };
    const Case cases[] = {
        {"Ge 12 meV 3E17, 10 K to 1000 K",
         temperatureSpans({{26, 183}, {794, 1000}}),
         {},
         "縮退の警告：伝導帯では 26～183 K、794～1000 K でフェルミ準位がバンド端から 3kT "
         "以内にあり、ボルツマン統計による電子濃度は過大です。--statistics=fermi-dirac "
         "で計算し直して下さい。"},
        {"three spans, one of a single row, two on the edge",
         temperatureSpans({{10, 20}, {50, 50}, {90, 95}}), temperatureSpans({{10, 12}, {95, 95}}),
         "縮退の警告：伝導帯では 10～20 K、50 K、90～95 K でフェルミ準位がバンド端から 3kT "
         "以内にあり、ボルツマン統計による電子濃度は過大です。10～12 K、95 K "
         "ではフェルミ準位が伝導帯端に張り付いており（中性条件の解がバンドギャップの外に"
         "あります）、その結果は意味を持ちません。--statistics=fermi-dirac "
         "で計算し直して下さい。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DegeneracyReport report;
        report.conduction.degenerate = c.degenerate;
        report.conduction.atEdge = c.atEdge;
        EXPECT_EQ(degeneracyWarningText(report, kCommandDegeneracyRemedy), c.expected);
    }
}

} // namespace
} // namespace quibrel
