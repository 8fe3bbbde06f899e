// The one way a run kept for comparison is drawn on a chart, any chart of the chart registry
// (the designed charts, the transport sheet's, a sheet added later): one line per line of the
// chart's row, in the palette's look of the run's slot, named after the line it is the kept
// twin of and under the run's label.
#pragma once

#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>
#include <cstddef>
#include <vector>

#include "commands/run_shelf.h"
#include "results/chart_registry.h"

class QChart;
class QChartView;
class QLineSeries;

namespace quibrel::ui {

// The row of `view`, by its objectName; throws std::invalid_argument for a view without one.
const ChartRow& chartRowOf(const QChartView& view);

// The pen of shelf slot `slot` (0 to 4; std::out_of_range for others): the palette's colour
// and dash, one pixel wide as the designed lines, which Qt then dashes on its fast path.
QPen keptRunPen(int slot);

// The objectName of the line kept run `index` (oldest first) draws beside `line`: "Kept" and
// the line's name ("KeptSeries5"); the transport sheet's lines, drawn afresh each time, add the
// index ("KeptHall0").
QString keptLineName(const ChartLine& line, std::size_t index);

struct KeptRunLine {
    QLineSeries* series = nullptr;
    QList<QPointF> points; // what the chart's axes can place, ascending in x
};

// Adds to `chart` the lines of `run`, kept run `index` (oldest first), one per line of `row`,
// with the points `values` (the run's rows, and its transport when `row` shows transport) give
// them: attached to the chart's axes, named with the run's label (the first alone in Qt's own
// legend), left empty. The caller fits its ranges first and thins the returned points to its
// pixel columns, so that each line is laid out once. The chart owns the lines.
std::vector<KeptRunLine> addKeptRunLines(QChart& chart, const ChartRow& row, const KeptRun& run,
                                         std::size_t index, const ChartValues& values);

} // namespace quibrel::ui
