#include "ui/charts/result_charts.h"

#include <QChart>
#include <QChartView>
#include <QList>
#include <QLogValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "results/chart_points.h"

namespace quibrel::ui {

namespace {

bool onLogarithmicAxis(QXYSeries& series) {
    const QList<QAbstractAxis*> axes = series.attachedAxes();
    return std::any_of(axes.begin(), axes.end(), [](const QAbstractAxis* axis) {
        return axis->orientation() == Qt::Vertical && qobject_cast<const QLogValueAxis*>(axis);
    });
}

bool drawable(const QPointF& point, bool logarithmicY) {
    return std::isfinite(point.x()) && std::isfinite(point.y()) &&
           (!logarithmicY || point.y() > 0.0);
}

} // namespace

ResultCharts::ResultCharts(const std::vector<QChartView*>& charts) {
    for (QChartView* const view : charts) {
        for (QAbstractSeries* const series : view->chart()->series()) {
            auto* const xy = qobject_cast<QXYSeries*>(series);
            const QString name = series->objectName();
            bool numbered = false;
            const int number =
                name.startsWith(QLatin1String("Series")) ? name.mid(6).toInt(&numbered) : 0;
            if (xy != nullptr && numbered && number >= 1 && number <= 10) {
                lines_[static_cast<std::size_t>(number - 1)] = {
                    xy, onLogarithmicAxis(*xy), {}, {}, false};
            }
        }
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].series == nullptr) {
            throw std::invalid_argument("no Series" + std::to_string(i + 1) + " among the charts");
        }
    }
}

void ResultCharts::clear() {
    for (Line& line : lines_) {
        line.arrived.clear();
        line.sorted.clear();
        line.changed = false;
        line.series->clear();
    }
}

void ResultCharts::add(const ResultRow& row) {
    for (const ChartPoint& point : chartPoints(row)) {
        Line& line = lines_[static_cast<std::size_t>(point.series - 1)];
        line.arrived.emplace_back(point.x, point.y);
        line.changed = true;
    }
}

void ResultCharts::publish() {
    for (Line& line : lines_) {
        if (!line.changed) {
            continue;
        }
        line.changed = false;
        line.sorted = line.arrived;
        // A sweep's T only grows, so a 1000/T line arrives in descending order: each new point
        // goes in front of the others. Equal x keep the order they came in.
        const auto notFalling = [](const QPointF& a, const QPointF& b) { return !(a.x() > b.x()); };
        if (std::adjacent_find(line.sorted.begin(), line.sorted.end(), notFalling) ==
            line.sorted.end()) {
            std::reverse(line.sorted.begin(), line.sorted.end());
        }
        std::stable_sort(line.sorted.begin(), line.sorted.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        QList<QPointF> drawn;
        drawn.reserve(static_cast<qsizetype>(line.sorted.size()));
        for (const QPointF& point : line.sorted) {
            if (drawable(point, line.logarithmicY)) {
                drawn.append(point);
            }
        }
        line.series->replace(drawn);
    }
}

const std::vector<QPointF>& ResultCharts::points(int number) const {
    static const std::vector<QPointF> none;
    if (number < 1 || number > static_cast<int>(lines_.size())) {
        return none;
    }
    return lines_[static_cast<std::size_t>(number - 1)].sorted;
}

} // namespace quibrel::ui
