#include "ui/charts/result_charts.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QList>
#include <QLogValueAxis>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "results/chart_points.h"
#include "ui/charts/chart_autorange.h"
#include "ui/charts/pixel_columns.h"
#include "ui/charts/series_lines.h"

namespace quibrel::ui {

ResultCharts::ResultCharts(const std::vector<QChartView*>& charts) : views_(charts) {
    for (QChartView* const view : charts) {
        for (QAbstractSeries* const series : view->chart()->series()) {
            auto* const xy = qobject_cast<QXYSeries*>(series);
            const int number = designedSeriesNumber(*series);
            if (xy != nullptr && number != 0) {
                Line& line = lines_[static_cast<std::size_t>(number - 1)];
                line.series = xy;
                line.view = view;
                line.logarithmicY = onLogarithmicAxis(*xy);
            }
        }
        view->installEventFilter(this);
        if (QValueAxis* const axis = bottomAxis(*view->chart())) {
            connect(axis, &QValueAxis::rangeChanged, this, [this, view] { sharpen(view); });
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
            line.sorted = line.arrived;
            putInAscendingX(line.sorted);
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
    fitting_ = true;
    fitAxesToPoints(*view->chart(), [&drawn](QXYSeries* series) {
        const auto found = drawn.find(series);
        return found != drawn.end() ? found->second : series->points();
    });
    fitting_ = false;
    const double width = pixelColumnWidth(*view);
    const double left = bottomAxis(*view->chart()) ? bottomAxis(*view->chart())->min() : 0.0;
    for (const auto& [series, points] : drawn) {
        series->replace(drawnPoints(points, left, width));
    }
    columnWidth_[view] = width;
}

void ResultCharts::sharpen(QChartView* view) {
    const auto drawnAt = columnWidth_.find(view);
    const double width = pixelColumnWidth(*view);
    // Scrolling, or a coarser raster, shows nothing the drawn points lack.
    if (fitting_ || drawnAt == columnWidth_.end() || !(width < drawnAt->second * 0.999)) {
        return;
    }
    drawnAt->second = width;
    const double left = bottomAxis(*view->chart())->min();
    for (const Line& line : lines_) {
        if (line.view != view || line.stale) {
            continue;
        }
        QList<QPointF> points;
        for (const QPointF& point : line.sorted) {
            if (drawable(point, line.logarithmicY)) {
                points.append(point);
            }
        }
        line.series->replace(drawnPoints(points, left, width));
    }
}

bool ResultCharts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        draw(qobject_cast<QChartView*>(watched));
    } else if (event->type() == QEvent::Resize) {
        sharpen(qobject_cast<QChartView*>(watched));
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
