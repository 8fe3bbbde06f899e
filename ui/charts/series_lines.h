// How a sweep's points become a drawn line: which designed series a line is, whether its axis
// is logarithmic, which points an axis can place, and the order Qt Charts draws them in. The
// run's own lines and the lines of kept runs follow the same rules.
#pragma once

#include <QPointF>
#include <algorithm>

class QAbstractSeries;
class QChart;
class QValueAxis;
class QXYSeries;

namespace quibrel::ui {

// k for a series named "Series<k>" with k from 1 to 10 (the ten designed series), else 0.
int designedSeriesNumber(const QAbstractSeries& series);

// True when the series' vertical axis is logarithmic.
bool onLogarithmicAxis(QXYSeries& series);

// The chart's horizontal axis (T or 1000/T) when it is a linear one; nullptr otherwise.
QValueAxis* bottomAxis(const QChart& chart);

// What an axis can place: finite x and y, and y above 0 on a logarithmic axis. A point outside
// would blank the whole plot.
bool drawable(const QPointF& point, bool logarithmicY);

// Ascending in x, points of equal x in the order they came. A sweep's T only grows, so a
// 1000/T line arrives falling: it is turned round rather than sorted. `Points` is a
// std::vector or QList of QPointF.
template <class Points> void putInAscendingX(Points& points) {
    const auto lessInX = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
    const auto notFalling = [](const QPointF& a, const QPointF& b) { return !(a.x() > b.x()); };
    if (std::adjacent_find(points.begin(), points.end(), notFalling) == points.end()) {
        std::reverse(points.begin(), points.end());
    }
    if (!std::is_sorted(points.begin(), points.end(), lessInX)) {
        std::stable_sort(points.begin(), points.end(), lessInX);
    }
}

} // namespace quibrel::ui
