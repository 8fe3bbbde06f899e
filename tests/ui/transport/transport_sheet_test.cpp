// The transport sheet 輸送特性 in the window: after the band picture, empty before a run, filled
// from the run on show with the Hall factor it names, its CSV the batch tool's bytes.
#include <QAbstractItemModel>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QGraphicsItem>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <vector>

#include "results/transport_texts.h"
#include "tests/ui/support/batch_tool.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/charts/shaded_bands.h"
#include "ui/transport/transport_views.h"

namespace quibrel::ui::testing {
namespace {

class TransportSheet : public FileWindowTest {
  protected:
    // p-type Ge, one acceptor at 11 meV and 1E15, 100 K to 600 K by 1 K: the Hall sign flip.
    void runPTypeGermanium() {
        confirmOsFamily(2);
        window->selectMaterial(kGermanium);
        switchOn(window->CheckBox3, window->Edit3, "11", window->Edit7, "1e15");
        setTemperatures("100", "600", "1");
        run();
    }
    TransportViews* views() const { return find<TransportViews>("TransportViews"); }
    // The sheet is filled once it is on show.
    void showSheet() const {
        window->show();
        window->PageControl1->setCurrentWidget(find<QWidget>("TransportSheet"));
    }
    int gridRows() const {
        showSheet();
        return find<QTableView>("TransportGrid")->model()->rowCount();
    }
    QString text() const {
        showSheet();
        return find<QTextBrowser>("TransportText")->toPlainText();
    }
    // The charts are drawn once their sheet is on show.
    QChartView* shownChart(const char* chart) const {
        showSheet();
        return find<QChartView>(chart);
    }
    QLineSeries* series(const char* chart, const char* name) const {
        for (QAbstractSeries* const s : shownChart(chart)->chart()->series()) {
            if (s->objectName() == QLatin1String(name)) {
                return qobject_cast<QLineSeries*>(s);
            }
        }
        return nullptr;
    }
    int seriesCount(const char* chart) const {
        return static_cast<int>(shownChart(chart)->chart()->series().size());
    }
    std::size_t bandCount(const char* chart) const {
        for (QGraphicsItem* const item : shownChart(chart)->chart()->childItems()) {
            if (auto* const bands = dynamic_cast<ShadedBands*>(item)) {
                return bands->bands().size();
            }
        }
        return 0;
    }
};

TEST_F(TransportSheet, FollowsTheBandPictureAndWaitsForARun) {
    QTabWidget* const pages = window->PageControl1;
    ASSERT_EQ(pages->count(), 7);
    EXPECT_EQ(pages->widget(6)->objectName(), QStringLiteral("TransportSheet"));
    EXPECT_EQ(pages->tabText(6), QStringLiteral("　輸送特性　"));
    ASSERT_NE(views(), nullptr);
    EXPECT_EQ(gridRows(), 0);
    EXPECT_EQ(find<QTableView>("TransportGrid")->model()->columnCount(), 8);
    for (const char* chart : {"MobilityChart", "ResistivityChart", "HallChart"}) {
        EXPECT_EQ(seriesCount(chart), 0) << chart;
    }
    EXPECT_TRUE(text().startsWith(QString::fromUtf8(kTransportAwaitingText.data())));
    EXPECT_TRUE(text().contains(QStringLiteral("r_H = 1（単純な模型の値）")))
        << text().toStdString();
}

TEST_F(TransportSheet, PTypeGermaniumShowsTheHallSignChangeAndItsTemperature) {
    runPTypeGermanium();
    ASSERT_EQ(gridRows(), 501);
    ASSERT_EQ(views()->rows().size(), 501u);
    const QAbstractItemModel* const grid = find<QTableView>("TransportGrid")->model();
    EXPECT_EQ(grid->data(grid->index(0, 0)).toString(), QStringLiteral("100.000"));
    // Holes at 100 K, electrons at 600 K in the Hall coefficient.
    EXPECT_FALSE(grid->data(grid->index(0, 5)).toString().startsWith(QLatin1Char('-')));
    EXPECT_TRUE(grid->data(grid->index(500, 5)).toString().startsWith(QLatin1Char('-')));

    ASSERT_NE(series("HallChart", "HallPositive0"), nullptr);
    ASSERT_NE(series("HallChart", "HallNegative0"), nullptr);
    EXPECT_EQ(series("HallChart", "HallPositive1"), nullptr);
    EXPECT_EQ(series("HallChart", "HallPositive0")->count() +
                  series("HallChart", "HallNegative0")->count(),
              501);
    QLineSeries* const flip = series("HallChart", "HallSignChange0");
    ASSERT_NE(flip, nullptr);
    EXPECT_TRUE(flip->name().startsWith(QStringLiteral("反転 35"))) << flip->name().toStdString();
    const double x = flip->at(0).x();
    EXPECT_GT(x, 1000.0 / 370.0);
    EXPECT_LT(x, 1000.0 / 340.0);
    EXPECT_TRUE(text().contains(QStringLiteral("ホール係数の符号が変わる温度: 35")))
        << text().toStdString();

    // Mobility: the totals and their four dashed parts; rho over the regimes.
    for (const char* name :
         {"MobilityElectrons", "MobilityHoles", "MobilityElectronLattice",
          "MobilityElectronImpurity", "MobilityHoleLattice", "MobilityHoleImpurity"}) {
        ASSERT_NE(series("MobilityChart", name), nullptr) << name;
        EXPECT_GT(series("MobilityChart", name)->count(), 400) << name;
    }
    EXPECT_EQ(series("MobilityChart", "MobilityElectronLattice")->pen().style(),
              Qt::CustomDashLine);
    EXPECT_EQ(series("ResistivityChart", "Resistivity")->count(), 501);
    EXPECT_EQ(bandCount("ResistivityChart"), 3u);
    EXPECT_EQ(bandCount("HallChart"), 3u);

    window->Button2->click(); // Clear
    EXPECT_EQ(gridRows(), 0);
    EXPECT_EQ(seriesCount("HallChart"), 0);
    EXPECT_EQ(bandCount("ResistivityChart"), 0u);
}

// The sheet says which Hall factor it uses, and its CSV is what the batch tool prints for the
// same file and factor.
TEST_F(TransportSheet, HallFactorIsNamedAndTheCsvIsTheBatchToolsBytes) {
    runPTypeGermanium();
    const QString np = path("p-ge.np");
    save(np);
    views()->setHallFactor(1.18);
    EXPECT_TRUE(text().contains(QStringLiteral("r_H = 1.18（設定値）"))) << text().toStdString();
    const QString csv = path("p-ge");
    dialogs.fileAnswers.push_back(csv);
    find<QPushButton>("TransportExportButton")->click();
    ASSERT_EQ(dialogs.saveRequests.size(), 2u);

    const std::string printed =
        batchToolOutput({QStringLiteral("--transport"), QStringLiteral("--hall-factor=1.18"), np});
    EXPECT_EQ(bytes(csv + QStringLiteral(".csv")).toStdString(), printed);
    EXPECT_EQ(window->statusPanelText(0), QString::fromUtf8(kTransportCsvSavedStatus.data()));
}

TEST_F(TransportSheet, KeptRunsAreDrawnBesideAndExportWithoutARunSaysWhy) {
    confirmOsFamily(2);
    find<QPushButton>("TransportExportButton")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(kNoTransportToExport.text.data()));
    EXPECT_TRUE(dialogs.saveRequests.empty());

    runPTypeGermanium();
    window->KeepForComparison1->trigger();
    setTemperatures("150", "500", "1");
    run();
    EXPECT_EQ(gridRows(), 351);
    for (const char* name : {"KeptResistivity0", "KeptHall0"}) {
        ASSERT_NE(series(name[4] == 'R' ? "ResistivityChart" : "HallChart", name), nullptr) << name;
    }
    EXPECT_EQ(series("HallChart", "KeptHall0")->count(), 501);
    ASSERT_NE(series("MobilityChart", "KeptMobilityElectrons0"), nullptr);
}

// Qt Charts lays out every point of a changed series even on a hidden sheet: the transport
// sheet waits until it is seen, so a run with the sheet hidden pays nothing for it.
TEST_F(TransportSheet, TheSheetIsFilledWhenSeen) {
    window->show();
    runPTypeGermanium();
    EXPECT_TRUE(find<QChartView>("HallChart")->chart()->series().isEmpty());
    EXPECT_EQ(find<QTableView>("TransportGrid")->model()->rowCount(), 0);
    EXPECT_GT(seriesCount("HallChart"), 0);
    EXPECT_EQ(gridRows(), 501);
    EXPECT_NE(series("HallChart", "HallPositive0"), nullptr);
}

} // namespace
} // namespace quibrel::ui::testing
