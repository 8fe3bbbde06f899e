#include "ui/charts/kept_run_lines.h"

#include <QChart>
#include <QChartView>
#include <QColor>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/vector_state.h"
#include "results/kept_run_palette.h"
#include "ui/charts/series_lines.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

static_assert(kKeptRunLooks.size() == RunShelf::kLimit, "one look per shelf slot");

namespace {

// Points of a whole sweep that the chart's axes can place, ascending in x.
QList<QPointF> placeable(const std::vector<std::pair<double, double>>& points,
                         const ChartRow& row) {
    const bool logX = row.bottomScale == AxisScale::Logarithmic;
    const bool logY = row.leftScale == AxisScale::Logarithmic;
    QList<QPointF> placed;
    placed.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& [x, y] : points) {
        if (const QPointF at(x, y); drawable(at, logY) && (!logX || x > 0.0)) {
            placed.append(at);
        }
    }
    putInAscendingX(placed);
    return placed;
}

} // namespace

const ChartRow& chartRowOf(const QChartView& view) {
    return chartRow(view.objectName().toStdString());
}

QPen keptRunPen(int slot) {
    const KeptRunLook& look = keptRunLook(slot);
    QPen pen(QColor(static_cast<QRgb>(look.rgb)));
    pen.setWidthF(1.0);
    pen.setDashPattern(QList<qreal>(look.dash().begin(), look.dash().end()));
    return pen;
}

QString keptLineName(const ChartLine& line, std::size_t index) {
    const QString name = QStringLiteral("Kept") + QString::fromUtf8(line.name);
    return line.designedSeries != 0 ? name : name + QString::number(index);
}

std::vector<KeptRunLine> addKeptRunLines(QChart& chart, const ChartRow& row, const KeptRun& run,
                                         std::size_t index, const ChartValues& values) {
    // Qt's painting may have left the vector state dirty; these loops are plain scalar code.
    clearUpperVectorState();
    const QString label = qtText(run.label);
    const QPen pen = keptRunPen(run.slot);
    std::vector<KeptRunLine> lines;
    for (const ChartLine& line : row.shownLines()) {
        auto* const series = new QLineSeries;
        series->setObjectName(keptLineName(line, index));
        series->setName(label);
        series->setPen(pen);
        chart.addSeries(series);
        for (QAbstractAxis* const axis : chart.axes()) {
            series->attachAxis(axis);
        }
        // One entry per run, as the designed charts' own legend has it.
        if (!lines.empty()) {
            for (QLegendMarker* const marker : chart.legend()->markers(series)) {
                marker->setVisible(false);
            }
        }
        lines.push_back(
            {series, placeable(chartLinePoints(values, line.quantity, row.temperature), row)});
    }
    return lines;
}

} // namespace quibrel::ui
