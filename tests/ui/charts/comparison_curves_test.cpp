// Runs kept on the shelf: their lines and legend entries on every chart, gone with the run the
// shelf drops, fed in one step per line and only to charts on show, and inside the axis ranges.
#include <QChart>
#include <QChartView>
#include <QLogValueAxis>
#include <QSignalSpy>
#include <QValueAxis>
#include <QWidget>
#include <QXYSeries>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

#include "commands/run_shelf.h"
#include "ui/charts/chart_design.h"
#include "ui/charts/comparison_curves.h"
#include "ui/charts/comparison_legend.h"
#include "ui/charts/result_charts.h"

namespace quibrel::ui {
namespace {

// A sweep of n(T) = scale·T, p(T) = 1e3·T and a Fermi level falling with T.
std::vector<ResultRow> sweep(double scale, double from = 10, double to = 700) {
    std::vector<ResultRow> rows;
    for (double t = from; t <= to; t += 1.0) {
        rows.push_back({t, 1.1, 0.5 + t / 1e4, scale * t, 1e3 * t});
    }
    return rows;
}

// A sample whose label names its crystal and its one dopant: "Si ND1=1E16 ⊿ED1=45".
RunParameters sample(MaterialCode crystal, double donors, double acceptors = 0) {
    return {.dEd1 = donors > 0 ? 45.0 : 0.0,
            .dEa1 = acceptors > 0 ? 11.0 : 0.0,
            .nd1 = donors,
            .na1 = acceptors,
            .material = crystal};
}

class ComparisonCurvesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int number = 1; number <= 8; ++number) {
            views.push_back(buildChart(number, &parent));
            views.back()->setGeometry(0, 0, 369, 417);
        }
        results = std::make_unique<ResultCharts>(views);
        kept = std::make_unique<ComparisonCurves>(views, shelf);
        parent.resize(800, 600);
        parent.show();
    }

    // Shows a finished sweep of `rows` made from `parameters` and keeps it, then leaves no run
    // on show (as Clear does), so that the legends name the kept runs alone; true when the
    // oldest kept run was dropped for it.
    bool keep(const RunParameters& parameters, std::vector<ResultRow> rows) {
        shelf.show({{parameters, {}}, std::move(rows), {}});
        const bool dropped = shelf.keep().dropped;
        shelf.reset();
        return dropped;
    }

    QChartView* chart(int number) const { return views[static_cast<std::size_t>(number - 1)]; }

    std::vector<QXYSeries*> keptLines(int number) const {
        std::vector<QXYSeries*> lines;
        for (QAbstractSeries* const series : chart(number)->chart()->series()) {
            if (series->objectName().startsWith(QLatin1String("KeptSeries"))) {
                lines.push_back(qobject_cast<QXYSeries*>(series));
            }
        }
        return lines;
    }

    QStringList legendNames(int number) const {
        QStringList names;
        for (const LegendEntry& entry : kept->legend(chart(number))->entries()) {
            names.append(entry.name);
        }
        return names;
    }

    std::pair<double, double> range(int number, Qt::Orientation orientation) const {
        QAbstractAxis* const axis = chart(number)->chart()->axes(orientation).front();
        if (auto* const log = qobject_cast<QLogValueAxis*>(axis)) {
            return {log->min(), log->max()};
        }
        auto* const linear = qobject_cast<QValueAxis*>(axis);
        return {linear->min(), linear->max()};
    }

    RunShelf shelf;
    QWidget parent;
    std::vector<QChartView*> views;
    std::unique_ptr<ResultCharts> results;
    std::unique_ptr<ComparisonCurves> kept;
};

TEST_F(ComparisonCurvesTest, NothingKeptLeavesTheChartsAsDesigned) {
    for (int number = 1; number <= 8; ++number) {
        EXPECT_TRUE(keptLines(number).empty());
        EXPECT_FALSE(kept->legend(chart(number))->isVisible());
        EXPECT_FALSE(chart(number)->chart()->legend()->isVisible());
    }
}

TEST_F(ComparisonCurvesTest, EachKeptRunAddsItsLinesAndLegendEntryToEveryChart) {
    const std::vector<ResultRow> rows = sweep(1e10);
    ASSERT_FALSE(keep(sample(kSilicon, 1e16), rows));
    ASSERT_FALSE(keep(sample(kSilicon, 1e15), sweep(1e9)));
    ASSERT_FALSE(keep(sample(kGermanium, 0, 1e14), sweep(1e8)));
    const QStringList three{QStringLiteral("Si ND1=1E16 ⊿ED1=45"),
                            QStringLiteral("Si ND1=1E15 ⊿ED1=45"),
                            QStringLiteral("Ge NA1=1E14 ⊿EA1=11")};
    EXPECT_EQ(kept->labels(), three);
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        const std::size_t perRun = number >= 7 ? 2 : 1; // the merged charts show n and p
        ASSERT_EQ(keptLines(number).size(), 3 * perRun);
        EXPECT_EQ(legendNames(number), three) << "one entry per run, also on the merged charts";
        EXPECT_TRUE(kept->legend(chart(number))->isVisible());
        for (QXYSeries* const line : keptLines(number)) {
            EXPECT_EQ(line->count(), 691);
        }
    }
    // The oldest run's electrons against 1000/T: ascending in x, every row.
    const QXYSeries* const electrons = keptLines(5).front();
    EXPECT_EQ(electrons->objectName(), QStringLiteral("KeptSeries5"));
    EXPECT_DOUBLE_EQ(electrons->at(0).x(), 1000.0 / 700.0);
    EXPECT_DOUBLE_EQ(electrons->at(690).x(), 100.0);
    EXPECT_DOUBLE_EQ(electrons->at(690).y(), 1e11);
    // The designed series come first and stay empty.
    EXPECT_EQ(chart(7)->chart()->series().front()->objectName(), QStringLiteral("Series7"));
    EXPECT_EQ(results->points(7).size(), 0u);

    // Each run its own colour and dash, none of them the designed solid line.
    std::set<std::pair<QRgb, QList<qreal>>> looks;
    for (std::size_t i = 0; i < kept->count(); ++i) {
        EXPECT_EQ(kept->pen(i).style(), Qt::CustomDashLine);
        looks.insert({kept->pen(i).color().rgb(), kept->pen(i).dashPattern()});
    }
    EXPECT_EQ(looks.size(), 3u);
}

TEST_F(ComparisonCurvesTest, TheRunOnShowLeadsEveryLegendWhileRunsAreKept) {
    shelf.show({{sample(kSilicon, 1e15), {}}, sweep(1e9), {}});
    EXPECT_TRUE(legendNames(1).isEmpty()) << "nothing kept: no legend";
    shelf.keep();
    shelf.show({{sample(kSilicon, 1e16), {}}, sweep(1e10), {}});
    const QStringList both{QStringLiteral("Si ND1=1E16 ⊿ED1=45（表示中）"),
                           QStringLiteral("Si ND1=1E15 ⊿ED1=45")};
    for (int number = 1; number <= 8; ++number) {
        EXPECT_EQ(legendNames(number), both) << number;
    }
    shelf.reset();
    EXPECT_EQ(legendNames(1), QStringList{QStringLiteral("Si ND1=1E15 ⊿ED1=45")});
}

TEST_F(ComparisonCurvesTest, ASixthRunDropsTheFirstAndClearRemovesAll) {
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(keep(sample(kSilicon, i * 1e15), sweep(std::pow(10.0, 8 + i))));
    }
    const QPen firstLook = kept->pen(0);
    EXPECT_TRUE(keep(sample(kSilicon, 6e15), sweep(1e15)));
    EXPECT_EQ(
        kept->labels(),
        (QStringList{QStringLiteral("Si ND1=2E15 ⊿ED1=45"), QStringLiteral("Si ND1=3E15 ⊿ED1=45"),
                     QStringLiteral("Si ND1=4E15 ⊿ED1=45"), QStringLiteral("Si ND1=5E15 ⊿ED1=45"),
                     QStringLiteral("Si ND1=6E15 ⊿ED1=45")}));
    EXPECT_EQ(kept->pen(4), firstLook) << "the newest run takes the look the oldest left";
    for (int number = 1; number <= 8; ++number) {
        EXPECT_EQ(keptLines(number).size(), number >= 7 ? 10u : 5u);
        EXPECT_EQ(legendNames(number).size(), 5);
    }
    EXPECT_EQ(keptLines(1).front()->at(0).y(), 1e10 * 10) << "run 1's lines are gone";

    shelf.clear();
    EXPECT_EQ(kept->count(), 0u);
    for (int number = 1; number <= 8; ++number) {
        EXPECT_TRUE(keptLines(number).empty());
        EXPECT_FALSE(kept->legend(chart(number))->isVisible());
    }
}

TEST_F(ComparisonCurvesTest, AHiddenChartGetsTheKeptLinesWhenShownEachInOneStep) {
    chart(5)->hide();
    keep(sample(kSilicon, 1e15), sweep(1e10));
    keep(sample(kSilicon, 1e16), sweep(1e11));
    EXPECT_TRUE(keptLines(5).empty()) << "nothing laid out for a chart not on show";
    EXPECT_EQ(keptLines(1).size(), 2u);

    chart(5)->show();
    const std::vector<QXYSeries*> lines = keptLines(5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->count(), 691);
    EXPECT_EQ(lines[1]->at(690).y(), 1e11 * 10);
    std::vector<std::unique_ptr<QSignalSpy>> replaced;
    for (QXYSeries* const line : lines) {
        replaced.push_back(std::make_unique<QSignalSpy>(line, &QXYSeries::pointsReplaced));
    }
    chart(5)->hide();
    chart(5)->show();
    for (const auto& spy : replaced) {
        EXPECT_EQ(spy->count(), 0) << "nothing new: nothing drawn again";
    }
    EXPECT_EQ(legendNames(5), (QStringList{QStringLiteral("Si ND1=1E15 ⊿ED1=45"),
                                           QStringLiteral("Si ND1=1E16 ⊿ED1=45")}));
}

TEST_F(ComparisonCurvesTest, AxisRangesTakeTheKeptRunsIn) {
    keep(sample(kSilicon, 1e18), sweep(1e14, 10, 1000));
    for (const ResultRow& row : sweep(1e6, 100, 300)) {
        results->add(row);
    }
    results->publish();
    EXPECT_EQ(range(1, Qt::Horizontal), std::pair(10.0, 1000.0));
    EXPECT_EQ(range(1, Qt::Vertical), std::pair(1e8, 1e17));
    EXPECT_EQ(range(8, Qt::Vertical), std::pair(1e4, 1e17)) << "holes from 1E4 (10 K, kept)";
    EXPECT_DOUBLE_EQ(range(3, Qt::Vertical).first, 0.501);
    EXPECT_DOUBLE_EQ(range(3, Qt::Vertical).second, 0.6);

    // Forgotten, they leave the ranges to the results again.
    shelf.clear();
    EXPECT_EQ(range(1, Qt::Horizontal), std::pair(100.0, 300.0));
    EXPECT_EQ(range(1, Qt::Vertical), std::pair(1e8, 1e9));
}

TEST_F(ComparisonCurvesTest, TheLegendFindsACornerTheLinesLeaveFree) {
    // Rising electrons against T leave the upper left free, not the upper right.
    keep(sample(kSilicon, 1e16), sweep(1e10));
    ComparisonLegend* const legend =
        const_cast<ComparisonLegend*>(kept->legend(chart(1))); // NOLINT: to read its place
    const QRectF plot = chart(1)->chart()->plotArea();
    const QRectF box = legend->box();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(plot.contains(box));
    EXPECT_LT(box.center().x(), plot.center().x());
    EXPECT_LT(box.center().y(), plot.center().y());
}

} // namespace
} // namespace quibrel::ui
