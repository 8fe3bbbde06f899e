// One way to draw a kept run on any chart of the registry: one line per kept run per line of
// the chart's row, in the palette's look of the run's slot, with every point its axes can
// place, ascending in x.
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "commands/run_shelf.h"
#include "files/text_catalogue.h"
#include "results/chart_registry.h"
#include "results/kept_run_palette.h"
#include "ui/charts/chart_design.h"
#include "ui/charts/kept_run_lines.h"

namespace quibrel::ui {
namespace {

// The looks kept runs had on the designed charts before the palette was one table: the
// palette keeps them, so the designed charts with kept runs look as they did.
const QColor kEarlierColours[] = {QColor(0, 110, 110), QColor(150, 85, 0), QColor(110, 50, 150),
                                  QColor(50, 110, 30), QColor(80, 80, 80)};

// A chart of `row` as a sheet added later would make one: bare axes of the row's scales.
QChartView* bareChart(const ChartRow& row, QWidget* parent) {
    auto* const chart = new QChart;
    const auto axisOf = [](AxisScale scale) -> QAbstractAxis* {
        if (scale == AxisScale::Logarithmic) {
            return new QLogValueAxis;
        }
        return new QValueAxis;
    };
    chart->addAxis(axisOf(row.bottomScale), Qt::AlignBottom);
    chart->addAxis(axisOf(row.leftScale), Qt::AlignLeft);
    auto* const view = new QChartView(chart, parent);
    view->setObjectName(QString::fromUtf8(row.name));
    return view;
}

// 10 K to 100 K by 1 K: n and p rising, a Fermi level below zero at the coldest rows (a
// logarithmic axis could not place it; a linear one can); a transport row per row.
struct Sweep {
    std::vector<ResultRow> rows;
    std::vector<TransportRow> transport;
};
Sweep sweep() {
    Sweep s;
    for (int t = 10; t <= 100; ++t) {
        const double kelvin = t;
        s.rows.push_back({kelvin, 1.1, (kelvin - 20.0) / 100.0, 1e10 * kelvin, 1e3 * kelvin});
        TransportRow row{};
        row.temperature = kelvin;
        row.electronMobility.total = 1e5 / kelvin;
        row.holeMobility.total = 4e4 / kelvin;
        row.conduction.resistivity = 1e-3 * kelvin;
        row.conduction.hallCoefficient = t < 50 ? 100.0 : -100.0;
        s.transport.push_back(row);
    }
    return s;
}

// A sweep of Si as the shelf keeps one, under its label.
FinishedSweep finished(std::vector<ResultRow> rows) {
    RunParameters parameters;
    parameters.material = kSilicon;
    return {{parameters, {}}, std::move(rows), {}};
}

TEST(KeptRunLines, OneLinePerKeptRunAndLineOnEveryChartInItsSlotsLook) {
    QWidget parent;
    const Sweep data = sweep();
    RunShelf shelf;
    for (int i = 0; i < 3; ++i) {
        shelf.show(finished(data.rows));
        shelf.keep(sourceTexts());
    }
    ASSERT_EQ(shelf.kept().size(), 3u);
    for (const ChartRow& row : chartRows()) {
        SCOPED_TRACE(std::string(row.name));
        const bool designed = row.lines.front().designedSeries != 0;
        QChartView* const view =
            designed ? buildChart(row.name.back() - '0', &parent) : bareChart(row, &parent);
        ASSERT_EQ(&chartRowOf(*view), &row);
        QChart& chart = *view->chart();
        const auto before = chart.series().size();
        for (std::size_t index = 0; index < shelf.kept().size(); ++index) {
            const KeptRun& run = shelf.kept()[index];
            const std::vector<KeptRunLine> lines =
                addKeptRunLines(chart, row, run, index, {data.rows, data.transport});
            ASSERT_EQ(lines.size(), row.lineCount);
            for (std::size_t l = 0; l < lines.size(); ++l) {
                QLineSeries& series = *lines[l].series;
                EXPECT_EQ(series.objectName(), keptLineName(row.lines.at(l), index));
                EXPECT_EQ(series.pen().color(), kEarlierColours[run.slot]);
                EXPECT_EQ(series.pen().color().rgb() & 0xFFFFFFu, keptRunLook(run.slot).rgb);
                const std::span<const double> dash = keptRunLook(run.slot).dash();
                EXPECT_EQ(series.pen().dashPattern(), QList<qreal>(dash.begin(), dash.end()));
                EXPECT_EQ(series.name(), QString::fromStdString(run.label));
                EXPECT_EQ(series.attachedAxes().size(), 2);
                const QList<QPointF>& points = lines[l].points;
                EXPECT_EQ(points.size(), 91) << "every row: the Fermi level's below zero too";
                for (qsizetype p = 1; p < points.size(); ++p) {
                    EXPECT_LT(points[p - 1].x(), points[p].x());
                }
            }
        }
        EXPECT_EQ(chart.series().size() - before,
                  static_cast<qsizetype>(shelf.kept().size() * row.lineCount));
    }
}

// Lines of the designed charts keep their names across runs ("KeptSeries7"); the sheets added
// later number them by run ("KeptHall0"). Only what the axes can place is drawn.
TEST(KeptRunLines, NamesAndWhatALogarithmicAxisCannotPlace) {
    EXPECT_EQ(keptLineName(chartRow("Chart7").lines[1], 2), QStringLiteral("KeptSeries8"));
    EXPECT_EQ(keptLineName(chartRow("HallChart").lines[0], 2), QStringLiteral("KeptHall2"));

    QWidget parent;
    QChartView* const view = buildChart(1, &parent);
    std::vector<ResultRow> rows{{10, 1.1, 0.1, 0.0, 1.0}, {20, 1.1, 0.1, 5.0, 1.0}};
    RunShelf shelf;
    shelf.show(finished(rows));
    shelf.keep(sourceTexts());
    const std::vector<KeptRunLine> lines =
        addKeptRunLines(*view->chart(), chartRow("Chart1"), shelf.kept().front(), 0, {rows, {}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (QList<QPointF>{{20, 5.0}})) << "n = 0 has no place on a log axis";
    EXPECT_EQ(lines[0].series->count(), 0) << "the caller gives the points";
}

} // namespace
} // namespace quibrel::ui
