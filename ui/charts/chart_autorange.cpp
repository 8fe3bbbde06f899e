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

// The whole decades around the values; where a decade's end is no double (below the smallest
// denormal, beyond the largest double) the value itself ends the range instead.
Span decadeSpan(Span values) {
    const double below = std::pow(10.0, std::floor(std::log10(values.first)));
    const double above = std::pow(10.0, std::ceil(std::log10(values.second)));
    const double low = below > 0.0 ? below : values.first;
    const double high = std::isfinite(above) ? above : values.second;
    if (high > low) {
        return {low, high};
    }
    const double wider = low * 10.0;
    return std::isfinite(wider) ? Span{low, wider} : Span{low / 10.0, low};
}

// Qt Charts' domain, which places the curves, takes a new range for the old one when neither
// end moved by more than 1e-12, counted absolutely: from one range of densities far below one
// per cubic centimetre to another, the curves stayed where the old range put them. A step
// through a range far from both makes it take the new one.
void setLogRange(QLogValueAxis& axis, Span span) {
    constexpr double kUnnoticed = 1e-12;
    const bool moved = axis.min() != span.first || axis.max() != span.second;
    if (moved && std::fabs(axis.min() - span.first) <= kUnnoticed &&
        std::fabs(axis.max() - span.second) <= kUnnoticed) {
        axis.setRange(1.0, 10.0);
    }
    axis.setRange(span.first, span.second);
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
        setLogRange(*logAxis, decadeSpan(*values));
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
