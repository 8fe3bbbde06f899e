#include "ui/charts/chart_autorange.h"

#include <QAbstractAxis>
#include <QChart>
#include <QList>
#include <QLogValueAxis>
#include <QPointF>
#include <QVariant>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace quibrel::ui {

namespace {

using Span = std::pair<double, double>;

constexpr const char* kOutsideRanges = "quibrelOutsideAxisRanges";

double coordinate(const QPointF& point, Qt::Orientation orientation) {
    return orientation == Qt::Horizontal ? point.x() : point.y();
}

QList<QXYSeries*> seriesOn(QChart& chart, QAbstractAxis* axis) {
    QList<QXYSeries*> attached;
    for (QAbstractSeries* series : chart.series()) {
        auto* xy = qobject_cast<QXYSeries*>(series);
        if (xy != nullptr && xy->attachedAxes().contains(axis) &&
            !xy->property(kOutsideRanges).toBool()) {
            attached.append(xy);
        }
    }
    return attached;
}

using PointsOf = std::function<QList<QPointF>(QXYSeries*)>;

std::optional<Span> valueSpan(const QList<QXYSeries*>& series, const PointsOf& pointsOf,
                              Qt::Orientation orientation, bool positiveOnly) {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (QXYSeries* xy : series) {
        for (const QPointF& point : pointsOf(xy)) {
            const double value = coordinate(point, orientation);
            if (std::isfinite(value) && (!positiveOnly || value > 0.0)) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }
    if (low > high) {
        return std::nullopt;
    }
    return Span{low, high};
}

Span linearSpan(Span values) {
    if (values.first < values.second) {
        return values;
    }
    const double pad = values.first == 0.0 ? 1.0 : std::fabs(values.first) * 0.1;
    return {values.first - pad, values.first + pad};
}

Span decadeSpan(Span values) {
    const double low = std::pow(10.0, std::floor(std::log10(values.first)));
    const double high = std::pow(10.0, std::ceil(std::log10(values.second)));
    return {low, high > low ? high : low * 10.0};
}

void fitAxis(QChart& chart, QAbstractAxis* axis, const PointsOf& pointsOf) {
    const QList<QXYSeries*> series = seriesOn(chart, axis);
    const Qt::Orientation orientation = axis->orientation();
    auto* logAxis = qobject_cast<QLogValueAxis*>(axis);
    const std::optional<Span> values = valueSpan(series, pointsOf, orientation, logAxis != nullptr);
    if (logAxis == nullptr) {
        if (values) {
            const Span span = linearSpan(*values);
            axis->setRange(span.first, span.second);
        }
        return;
    }
    if (values) {
        const Span span = decadeSpan(*values);
        logAxis->setRange(span.first, span.second);
    }
}

} // namespace

void fitAxesToPoints(QChart& chart) {
    fitAxesToPoints(chart, [](QXYSeries* series) { return series->points(); });
}

void fitAxesToPoints(QChart& chart, const PointsOf& pointsOf) {
    chart.zoomReset();
    for (QAbstractAxis* axis : chart.axes()) {
        fitAxis(chart, axis, pointsOf);
    }
}

void keepOutOfAxisRanges(QAbstractSeries& series) {
    series.setProperty(kOutsideRanges, true);
}

} // namespace quibrel::ui
