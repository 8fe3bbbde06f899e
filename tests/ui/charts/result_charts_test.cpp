// The ten result series: every point kept, each series fed in one step.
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
#include <vector>

#include "ui/charts/chart_design.h"
#include "ui/charts/result_charts.h"

namespace quibrel::ui {
namespace {

class ResultChartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int number = 1; number <= 8; ++number) {
            views.push_back(buildChart(number, &parent));
            views.back()->setGeometry(0, 0, 369, 417); // as large as in the window
        }
        charts = std::make_unique<ResultCharts>(views);
        parent.resize(800, 600);
        parent.show();
    }

    QXYSeries* series(int number) const {
        for (QChartView* const view : views) {
            for (QAbstractSeries* const candidate : view->chart()->series()) {
                if (candidate->objectName() == QStringLiteral("Series%1").arg(number)) {
                    return qobject_cast<QXYSeries*>(candidate);
                }
            }
        }
        return nullptr;
    }

    QWidget parent;
    std::vector<QChartView*> views;
    std::unique_ptr<ResultCharts> charts;
};

TEST_F(ResultChartsTest, PointsWaitForPublishThenEachSeriesGetsThemInOneStep) {
    std::vector<std::unique_ptr<QSignalSpy>> replaced;
    for (int number = 1; number <= 10; ++number) {
        replaced.push_back(
            std::make_unique<QSignalSpy>(series(number), &QXYSeries::pointsReplaced));
    }
    for (double t = 10.0; t <= 700.0; t += 1.0) {
        charts->add({t, 1.1, 0.5 + t / 1e4, 1e10 * t, 1e3 * t});
    }
    EXPECT_EQ(series(1)->count(), 0);
    charts->publish();
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(replaced[static_cast<std::size_t>(number - 1)]->count(), 1);
        EXPECT_EQ(series(number)->count(), 691);
        EXPECT_EQ(charts->points(number).size(), 691u);
    }
    // x ascending everywhere: on 1000/T the newest point lies in front.
    EXPECT_DOUBLE_EQ(series(5)->at(0).x(), 1000.0 / 700.0);
    EXPECT_DOUBLE_EQ(series(5)->at(690).x(), 100.0);
    EXPECT_DOUBLE_EQ(series(5)->at(690).y(), 1e11);
    EXPECT_DOUBLE_EQ(series(9)->at(0).x(), 10.0);
    EXPECT_DOUBLE_EQ(series(10)->at(0).y(), 1e4);
    EXPECT_DOUBLE_EQ(series(2)->at(0).y(), 0.57) << "EF against 1000/T starts at 700 K";

    charts->clear();
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(series(number)->count(), 0);
        EXPECT_TRUE(charts->points(number).empty());
    }
}

// The largest sweep's ten thousand rows on a chart a few hundred pixels wide: each series is
// drawn with what its pixel columns can show, its every point kept for the grid's and CSV's
// sake; zoomed in, the rows the columns left out come back.
TEST_F(ResultChartsTest, ALongSweepIsDrawnThinnedAndKeptWhole) {
    std::size_t rows = 0;
    for (double t = 10.0; t <= 1000.0; t = 0.1 + t, ++rows) {
        charts->add({t, 1.1, 0.5 + t / 1e4, 1e10 * t, 1e3 * t});
    }
    charts->publish();
    ASSERT_GT(rows, 9800u);
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(charts->points(number).size(), rows);
        EXPECT_LT(series(number)->count(), static_cast<qsizetype>(rows / 4));
        EXPECT_EQ(series(number)->at(0), charts->points(number).front()) << "its ends stay";
        EXPECT_EQ(series(number)->at(series(number)->count() - 1), charts->points(number).back());
    }
    // Against T, 10 K to 20 K: a hundred rows, over the whole plot once zoomed.
    qobject_cast<QValueAxis*>(views[0]->chart()->axes(Qt::Horizontal).front())->setRange(10, 20);
    qsizetype shown = 0;
    for (const QPointF& point : series(1)->points()) {
        shown += point.x() <= 20.0 ? 1 : 0;
    }
    EXPECT_GE(shown, 100);
}

TEST_F(ResultChartsTest, ValuesALogarithmicAxisCannotPlaceAreKeptButNotDrawn) {
    charts->add({10.0, 1.17, 1.15, 4.4e6, 0.0}); // p underflows to exactly 0 at 10 K
    charts->add({11.0, 1.17, -0.01, 5.0e6, NAN});
    charts->add({12.0, 1.17, 1.14, INFINITY, 3.0});
    charts->publish();
    EXPECT_EQ(charts->points(4).size(), 3u);
    EXPECT_EQ(charts->points(4)[0].y(), 0.0);
    EXPECT_EQ(series(4)->count(), 1) << "0 and NaN left out of the holes' line";
    EXPECT_EQ(series(1)->count(), 2) << "infinity left out of the electrons' line";
    EXPECT_EQ(series(3)->count(), 3) << "a negative Fermi level is an ordinary value";
    EXPECT_EQ(charts->points(11).size(), 0u);
}

TEST_F(ResultChartsTest, AHiddenChartKeepsItsPointsAndDrawsThemWhenShown) {
    views[4]->hide(); // Chart5
    charts->add({10.0, 1.17, 1.15, 4.4e6, 1.0});
    charts->add({20.0, 1.17, 1.14, 5.0e6, 2.0});
    charts->publish();
    EXPECT_EQ(charts->points(5).size(), 2u);
    EXPECT_EQ(series(5)->count(), 0);
    EXPECT_EQ(series(1)->count(), 2);
    QSignalSpy replaced(series(5), &QXYSeries::pointsReplaced);
    views[4]->show();
    EXPECT_EQ(replaced.count(), 1);
    ASSERT_EQ(series(5)->count(), 2);
    EXPECT_DOUBLE_EQ(series(5)->at(0).x(), 50.0);
    views[4]->hide();
    views[4]->show();
    EXPECT_EQ(replaced.count(), 1) << "nothing new: nothing drawn again";
}

TEST_F(ResultChartsTest, AxesFitTheNewPointsOfEveryChart) {
    charts->add({10.0, 1.17, 1.15, 4.4e6, 0.0});
    charts->add({700.0, 1.05, 0.62, 1.2e16, 3.1e12});
    charts->publish();
    const auto range = [this](int chart, Qt::Orientation orientation) {
        QAbstractAxis* const axis =
            views[static_cast<std::size_t>(chart - 1)]->chart()->axes(orientation).front();
        if (auto* const log = qobject_cast<QLogValueAxis*>(axis)) {
            return std::pair(log->min(), log->max());
        }
        auto* const linear = qobject_cast<QValueAxis*>(axis);
        return std::pair(linear->min(), linear->max());
    };
    EXPECT_EQ(range(1, Qt::Horizontal), std::pair(10.0, 700.0));
    EXPECT_EQ(range(1, Qt::Vertical), std::pair(1e6, 1e17));
    EXPECT_EQ(range(3, Qt::Vertical), std::pair(0.62, 1.15));
    EXPECT_EQ(range(8, Qt::Vertical), std::pair(1e6, 1e17)) << "both series of the merged chart";
    EXPECT_DOUBLE_EQ(range(2, Qt::Horizontal).first, 1000.0 / 700.0);
}

} // namespace
} // namespace quibrel::ui
