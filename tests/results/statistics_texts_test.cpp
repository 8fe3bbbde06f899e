// The texts that name a run's statistics and warn about a degenerate Boltzmann run.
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

TemperatureSpan temperatureSpan(double first, double last) {
    TemperatureSpan s;
    s.add(first);
    s.add(last);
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

} // namespace
} // namespace quibrel
