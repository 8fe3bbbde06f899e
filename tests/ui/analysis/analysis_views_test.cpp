// The analysis in the window: the 解析 sheet and the bands and fit lines of the carrier charts
// after a run, emptied by Clear and by a run that stops, kept by a run that is refused.
#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsItem>
#include <QImage>
#include <QLabel>
#include <QLogValueAxis>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QXYSeries>
#include <gtest/gtest.h>
#include <vector>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/charts/result_charts.h"
#include "ui/charts/shaded_bands.h"

namespace quibrel::ui::testing {
namespace {

ShadedBands* bandsOf(QChartView* view) {
    for (QGraphicsItem* const item : view->chart()->childItems()) {
        if (auto* const bands = dynamic_cast<ShadedBands*>(item)) {
            return bands;
        }
    }
    return nullptr;
}

int fitPoints(QChartView* view, const char* name) {
    for (QAbstractSeries* const series : view->chart()->series()) {
        if (series->objectName() == QLatin1String(name)) {
            return static_cast<int>(qobject_cast<QXYSeries*>(series)->count());
        }
    }
    return -1;
}

class AnalysisInTheWindow : public MainWindowTest {
  protected:
    // Si, donor 45 meV at 1E15, 10 K to 1000 K by 1 K: all four regimes, two fits.
    void runShallowDonor() {
        confirmOsFamily(2);
        switchOn(window->CheckBox1, window->Edit1, "45", window->Edit5, "1e15");
        setTemperatures("10", "1000", "1");
        run();
    }
    std::vector<QChartView*> bandedCharts() const {
        return {window->Chart1, window->Chart4, window->Chart8, window->Chart3,
                window->Chart5, window->Chart6, window->Chart7, window->Chart2};
    }
    int tableRows(const char* name) const { return find<QTableView>(name)->model()->rowCount(); }
    QString sheetText() const { return find<QTextBrowser>("AnalysisText")->toPlainText(); }

    void expectEmpty() const {
        for (QChartView* const chart : bandedCharts()) {
            SCOPED_TRACE(chart->objectName().toStdString());
            ASSERT_NE(bandsOf(chart), nullptr);
            EXPECT_TRUE(bandsOf(chart)->bands().empty());
        }
        for (QChartView* const chart : {window->Chart5, window->Chart6, window->Chart7}) {
            for (const char* line : {"FitFreezeOut", "FitFreezeOut2", "FitFreezeOutCompensated",
                                     "FitFreezeOutCompensated2", "FitFreezeOutOverPlateau",
                                     "FitFreezeOutBetweenLevels", "FitIntrinsic"}) {
                EXPECT_EQ(fitPoints(chart, line), 0) << line;
            }
        }
        EXPECT_EQ(tableRows("RegimeTable"), 0);
        EXPECT_EQ(tableRows("FitTable"), 0);
        EXPECT_EQ(find<QLabel>("AnalysisSummary")->text(), QString());
        EXPECT_TRUE(sheetText().startsWith(QStringLiteral("計算を実行すると")));
    }
};

TEST_F(AnalysisInTheWindow, TheSheetFollowsTheFourDesignedSheets) {
    EXPECT_EQ(window->PageControl1->count(), 7); // the band picture and transport sheets follow
    EXPECT_EQ(window->PageControl1->widget(4), window->AnalysisSheet);
    EXPECT_EQ(window->PageControl1->tabText(4), QStringLiteral("　解析　"));
    expectEmpty();
    // The thresholds are stated before any run.
    const QString thresholds = find<QLabel>("ThresholdText")->text();
    for (const char* rule : {"ni ≥ Nnet", "m < 0.9·Nnet", "m ≤ 1.1·Nnet", "10·Ncomp ≤ m ≤ 0.3·Nnet",
                             "m ≤ 0.1·Ncomp", "1E4 cm^-3", "5 点以上"}) {
        EXPECT_TRUE(thresholds.contains(QString::fromUtf8(rule))) << rule;
    }
}

TEST_F(AnalysisInTheWindow, BandsAndFitLinesAfterARunVanishAfterClear) {
    runShallowDonor();
    const QStringList names{QStringLiteral("フリーズアウト領域"),
                            QStringLiteral("飽和領域 (外因性)"), QStringLiteral("遷移領域"),
                            QStringLiteral("真性領域")};
    for (QChartView* const chart : bandedCharts()) {
        SCOPED_TRACE(chart->objectName().toStdString());
        const std::vector<ShadedBand>& bands = bandsOf(chart)->bands();
        ASSERT_EQ(bands.size(), 4u);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(bands[i].name, names[static_cast<qsizetype>(i)]);
        }
    }
    // Against T the bands tile 10 K to 1000 K, meeting halfway between rows (91 | 92 K).
    const std::vector<ShadedBand>& kelvin = bandsOf(window->Chart1)->bands();
    EXPECT_EQ(kelvin.front().from, 10.0);
    EXPECT_EQ(kelvin.front().to, 91.5);
    EXPECT_EQ(kelvin[1].from, 91.5);
    EXPECT_EQ(kelvin.back().to, 1000.0);
    EXPECT_EQ(bandsOf(window->Chart5)->bands().front().from, 100.0);

    // n type: the freeze-out fit on the electrons' and the merged chart, ni on all three.
    EXPECT_EQ(fitPoints(window->Chart5, "FitFreezeOut"), 48);
    EXPECT_EQ(fitPoints(window->Chart6, "FitFreezeOut"), 0);
    EXPECT_EQ(fitPoints(window->Chart7, "FitFreezeOut"), 48);
    EXPECT_EQ(fitPoints(window->Chart7, "FitFreezeOutCompensated"), 0);
    for (QChartView* const chart : {window->Chart5, window->Chart6, window->Chart7}) {
        EXPECT_EQ(fitPoints(chart, "FitIntrinsic"), 48);
    }
    // The designed series keep every point of the sweep, and come first.
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(window->resultCharts().points(number).size(), 991u) << number;
    }
    EXPECT_EQ(window->Chart7->chart()->series().front()->objectName(), QStringLiteral("Series7"));

    EXPECT_EQ(tableRows("RegimeTable"), 4);
    EXPECT_EQ(tableRows("FitTable"), 2);
    EXPECT_TRUE(find<QLabel>("AnalysisSummary")->text().startsWith(QStringLiteral("ｎ形")));
    const QAbstractItemModel* const fits = find<QTableView>("FitTable")->model();
    EXPECT_EQ(fits->index(0, 5).data().toString(), QStringLiteral("⊿ED1"));
    EXPECT_EQ(fits->index(0, 6).data().toString(), QStringLiteral("45.00 meV"));
    EXPECT_TRUE(sheetText().contains(QStringLiteral("【補償があると傾きは 2 倍】")));
    EXPECT_TRUE(sheetText().contains(QStringLiteral("Eg(0) は 1.1700 eV")));

    ASSERT_NE(window->shownSweep(), nullptr);
    EXPECT_EQ(window->shownSweep()->rows.size(), 991u);
    window->Button2->click();
    expectEmpty();
    EXPECT_EQ(window->shownSweep(), nullptr);
}

TEST_F(AnalysisInTheWindow, TwoDonorsGetAFitLineEachAndTheSheetExplainsThem) {
    // A 45 meV donor at 1E15 and a 300 meV one at 1E16: the shallow freeze-out below 60 K, the
    // deep one above the shallow donor's plateau from about 250 K.
    confirmOsFamily(2);
    switchOn(window->CheckBox1, window->Edit1, "45", window->Edit5, "1e15");
    switchOn(window->CheckBox2, window->Edit2, "300", window->Edit6, "1e16");
    setTemperatures("10", "1000", "1");
    run();
    for (QChartView* const chart : {window->Chart5, window->Chart7}) {
        SCOPED_TRACE(chart->objectName().toStdString());
        EXPECT_EQ(fitPoints(chart, "FitFreezeOut"), 48);
        EXPECT_EQ(fitPoints(chart, "FitFreezeOutOverPlateau"), 48);
        EXPECT_EQ(fitPoints(chart, "FitFreezeOut2"), 0);
        EXPECT_EQ(fitPoints(chart, "FitIntrinsic"), 48);
    }
    EXPECT_EQ(fitPoints(window->Chart6, "FitFreezeOutOverPlateau"), 0) << "not the holes' chart";
    // The deep level's line spans its own fit only: 1000/T from 1000/503 to 1000/249.
    for (QAbstractSeries* const series : window->Chart5->chart()->series()) {
        if (series->objectName() == QLatin1String("FitFreezeOutOverPlateau")) {
            const QList<QPointF> points = qobject_cast<QXYSeries*>(series)->points();
            EXPECT_NEAR(points.front().x(), 1000.0 / 503, 1e-9);
            EXPECT_NEAR(points.back().x(), 1000.0 / 249, 1e-9);
        }
    }
    const QAbstractItemModel* const fits = find<QTableView>("FitTable")->model();
    ASSERT_EQ(fits->rowCount(), 3);
    EXPECT_EQ(fits->index(0, 5).data().toString(), QStringLiteral("⊿ED1"));
    EXPECT_EQ(fits->index(1, 0).data().toString(), QStringLiteral("フリーズアウト (平坦部の上)"));
    EXPECT_EQ(fits->index(1, 5).data().toString(), QStringLiteral("⊿ED2"));
    EXPECT_EQ(fits->index(1, 6).data().toString(), QStringLiteral("300.00 meV"));
    EXPECT_TRUE(sheetText().contains(QStringLiteral("【準位が 2 つあるとき】")));
}

TEST_F(AnalysisInTheWindow, ARefusedRunKeepsItAndAStoppedRunEmptiesIt) {
    runShallowDonor();
    window->CheckBox1->setChecked(false); // no dopant row: refused before anything changes
    run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(bandsOf(window->Chart1)->bands().size(), 4u);
    EXPECT_EQ(tableRows("FitTable"), 2);
    EXPECT_NE(window->shownSweep(), nullptr);

    switchOn(window->CheckBox1, window->Edit1, "45", window->Edit5, "1e15");
    setTemperatures("5", "1000", "1"); // stopped by the start check, after the preparation
    run();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    expectEmpty();
    EXPECT_EQ(window->shownSweep(), nullptr);
}

TEST_F(AnalysisInTheWindow, ARunTooShortForAFitSaysWhatToChange) {
    confirmOsFamily(2);
    switchOn(window->CheckBox1, window->Edit1, "45", window->Edit5, "1e15");
    setTemperatures("100", "400", "1");
    run();
    EXPECT_EQ(tableRows("RegimeTable"), 1);
    EXPECT_EQ(tableRows("FitTable"), 0);
    EXPECT_TRUE(sheetText().contains(QStringLiteral("開始温度を下げてください")));
    EXPECT_TRUE(sheetText().contains(QStringLiteral("終了温度を上げてください")));
}

TEST_F(AnalysisInTheWindow, BandsLieBehindTheCurves) {
    window->show();
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    runShallowDonor();
    const auto redPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
            }
        }
        return count;
    };
    const QImage banded = window->Chart1->grab().toImage();
    ShadedBands* const bands = bandsOf(window->Chart1);
    const std::vector<ShadedBand> kept = bands->bands();
    bands->setBands({});
    const QImage plain = window->Chart1->grab().toImage();
    ASSERT_EQ(banded.size(), plain.size());
    int tinted = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            tinted += banded.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(tinted, plain.width() * plain.height() / 4) << "the bands shade the plot";
    EXPECT_GT(redPixels(plain), 300);
    EXPECT_EQ(redPixels(banded), redPixels(plain)) << "no curve pixel is covered";
    bands->setBands(kept);
}

} // namespace
} // namespace quibrel::ui::testing
