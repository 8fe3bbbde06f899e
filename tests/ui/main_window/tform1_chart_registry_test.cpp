// Every chart the window builds has its row in the chart registry, and what the row says it
// shows is what the chart's titles and axes show.
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLogValueAxis>
#include <QXYSeries>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "results/chart_registry.h"
#include "tests/ui/support/main_window_fixture.h"

namespace quibrel::ui::testing {
namespace {

// What a title names for each quantity; a row's line must be named by its chart.
const char* symbolOf(ChartQuantity quantity) {
    switch (quantity) {
    case ChartQuantity::Electrons:
        return "n(T)";
    case ChartQuantity::Holes:
        return "p(T)";
    case ChartQuantity::FermiLevel:
        return "EF(T)";
    case ChartQuantity::ElectronMobility:
    case ChartQuantity::HoleMobility:
        return "μ";
    case ChartQuantity::Resistivity:
        return "ρ";
    case ChartQuantity::HallMagnitude:
        return "|R_H|";
    }
    return "";
}

QAbstractAxis* axis(const QChartView& view, Qt::Orientation orientation) {
    return view.chart()->axes(orientation).front();
}

// The chart's own title and its axes' titles: where a chart says what it shows.
QString titles(const QChartView& view) {
    return view.chart()->title() + QLatin1Char('|') + axis(view, Qt::Horizontal)->titleText() +
           QLatin1Char('|') + axis(view, Qt::Vertical)->titleText();
}

using ChartRegistryWindow = MainWindowTest;

TEST_F(ChartRegistryWindow, EveryChartOfTheWindowHasItsRowAndShowsWhatItSays) {
    std::set<std::string> seen;
    for (QChartView* const view : window->findChildren<QChartView*>()) {
        if (view->window() != window.get()) {
            continue; // the fit window's residuals: a window of its own
        }
        const std::string name = view->objectName().toStdString();
        SCOPED_TRACE(name);
        const ChartRow* const row = findChartRow(name);
        ASSERT_NE(row, nullptr) << "a chart without a row in the registry";
        seen.insert(name);

        const QString said = titles(*view);
        const bool inverse = row->temperature == TemperatureAxis::InverseKelvin;
        EXPECT_EQ(said.contains(QStringLiteral("1000/")), inverse) << said.toStdString();
        for (const ChartLine& line : row->shownLines()) {
            EXPECT_TRUE(said.contains(QString::fromUtf8(symbolOf(line.quantity))))
                << said.toStdString();
        }
        EXPECT_EQ(qobject_cast<QLogValueAxis*>(axis(*view, Qt::Horizontal)) != nullptr,
                  row->bottomScale == AxisScale::Logarithmic);
        EXPECT_EQ(qobject_cast<QLogValueAxis*>(axis(*view, Qt::Vertical)) != nullptr,
                  row->leftScale == AxisScale::Logarithmic);

        // The designed series are the row's lines, in its order.
        QStringList designed;
        for (QAbstractSeries* const series : view->chart()->series()) {
            if (series->objectName().startsWith(QLatin1String("Series"))) {
                designed.append(series->objectName());
            }
        }
        QStringList expected;
        for (const ChartLine& line : row->shownLines()) {
            if (line.designedSeries != 0) {
                expected.append(QString::fromUtf8(line.name));
            }
        }
        EXPECT_EQ(designed, expected);
    }
    std::set<std::string> rows;
    for (const ChartRow& row : chartRows()) {
        rows.insert(std::string(row.name));
    }
    EXPECT_EQ(seen, rows) << "a row without its chart in the window";
}

} // namespace
} // namespace quibrel::ui::testing
