#include "ui/charts/result_charts.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QList>
#include <QLogValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "results/chart_points.h"
#include "ui/charts/chart_autorange.h"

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

bool lessInX(const QPointF& a, const QPointF& b) {
    return a.x() < b.x();
}

// A sweep's T only grows, so a 1000/T line arrives in descending order: each new point goes in
// front of the others. Points of equal x keep the order they came in.
std::vector<QPointF> ascendingInX(const std::vector<QPointF>& arrived) {
    std::vector<QPointF> sorted = arrived;
    const auto notFalling = [](const QPointF& a, const QPointF& b) { return !(a.x() > b.x()); };
    if (std::adjacent_find(sorted.begin(), sorted.end(), notFalling) == sorted.end()) {
        std::reverse(sorted.begin(), sorted.end());
    }
    if (!std::is_sorted(sorted.begin(), sorted.end(), lessInX)) {
        std::stable_sort(sorted.begin(), sorted.end(), lessInX);
    }
    return sorted;
}

} // namespace

ResultCharts::ResultCharts(const std::vector<QChartView*>& charts) : views_(charts) {
    for (QChartView* const view : charts) {
        for (QAbstractSeries* const series : view->chart()->series()) {
            auto* const xy = qobject_cast<QXYSeries*>(series);
            const QString name = series->objectName();
            bool numbered = false;
            const int number =
                name.startsWith(QLatin1String("Series")) ? name.mid(6).toInt(&numbered) : 0;
            if (xy != nullptr && numbered && number >= 1 && number <= 10) {
                Line& line = lines_[static_cast<std::size_t>(number - 1)];
                line.series = xy;
                line.view = view;
                line.logarithmicY = onLogarithmicAxis(*xy);
            }
        }
        view->installEventFilter(this);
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
        line.added = false;
        line.stale = false;
        line.series->clear();
    }
}

void ResultCharts::add(const ResultRow& row) {
    for (const ChartPoint& point : chartPoints(row)) {
        Line& line = lines_[static_cast<std::size_t>(point.series - 1)];
        line.arrived.emplace_back(point.x, point.y);
        line.added = true;
    }
}

void ResultCharts::publish() {
    for (Line& line : lines_) {
        if (line.added) {
            line.sorted = ascendingInX(line.arrived);
            line.added = false;
            line.stale = true;
        }
    }
    for (QChartView* const view : views_) {
        if (view->isVisible()) {
            draw(view);
        }
    }
}

void ResultCharts::draw(QChartView* view) {
    std::map<QXYSeries*, QList<QPointF>> drawn;
    for (Line& line : lines_) {
        if (line.view != view || !line.stale) {
            continue;
        }
        QList<QPointF>& points = drawn[line.series];
        points.reserve(static_cast<qsizetype>(line.sorted.size()));
        for (const QPointF& point : line.sorted) {
            if (drawable(point, line.logarithmicY)) {
                points.append(point);
            }
        }
        line.stale = false;
    }
    if (drawn.empty()) {
        return;
    }
    fitAxesToPoints(*view->chart(), [&drawn](QXYSeries* series) {
        const auto found = drawn.find(series);
        return found != drawn.end() ? found->second : series->points();
    });
    for (const auto& [series, points] : drawn) {
        series->replace(points);
    }
}

bool ResultCharts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        draw(qobject_cast<QChartView*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

const std::vector<QPointF>& ResultCharts::points(int number) const {
    static const std::vector<QPointF> none;
    if (number < 1 || number > static_cast<int>(lines_.size())) {
        return none;
    }
    return lines_[static_cast<std::size_t>(number - 1)].sorted;
}

} // namespace quibrel::ui
