// Lines drawn beside the results never move the axes the results chose.
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/charts/chart_autorange.h"
#include "ui/charts/chart_design.h"

namespace quibrel::ui {
namespace {

TEST(ChartOverlays, ASeriesKeptOutOfTheRangesLeavesThemToTheResults) {
    QWidget parent;
    QChartView* const view = buildChart(5, &parent);
    QChart& chart = *view->chart();
    auto* const results = qobject_cast<QLineSeries*>(chart.series().front());
    results->replace({{1.5, 2e10}, {100, 3e14}});
    auto* const beside = new QLineSeries;
    chart.addSeries(beside);
    for (QAbstractAxis* const axis : chart.axes()) {
        beside->attachAxis(axis);
    }
    beside->replace({{0.01, 1e-30}, {1000, 1e30}});
    keepOutOfAxisRanges(*beside);
    fitAxesToPoints(chart);
    const auto* const x = qobject_cast<QValueAxis*>(chart.axes(Qt::Horizontal).front());
    const auto* const y = qobject_cast<QLogValueAxis*>(chart.axes(Qt::Vertical).front());
    EXPECT_EQ(x->min(), 1.5);
    EXPECT_EQ(x->max(), 100.0);
    EXPECT_EQ(y->min(), 1e10);
    EXPECT_EQ(y->max(), 1e15);
}

} // namespace
} // namespace quibrel::ui
