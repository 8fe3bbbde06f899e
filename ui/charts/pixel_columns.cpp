#include "ui/charts/pixel_columns.h"

#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/charts/series_lines.h"

namespace quibrel::ui {

QList<QPointF> thinToColumns(std::span<const QPointF> points, double left, double columnWidth) {
    if (!(columnWidth > 0.0) || !std::isfinite(columnWidth) || !std::isfinite(left)) {
        return QList<QPointF>(points.begin(), points.end());
    }
    QList<QPointF> kept;
    std::size_t first = 0;
    while (first < points.size()) {
        const double column = std::floor((points[first].x() - left) / columnWidth);
        std::size_t end = first + 1;
        std::size_t lowest = first;
        std::size_t highest = first;
        while (end < points.size() &&
               std::floor((points[end].x() - left) / columnWidth) == column) {
            lowest = points[end].y() < points[lowest].y() ? end : lowest;
            highest = points[end].y() > points[highest].y() ? end : highest;
            ++end;
        }
        std::array<std::size_t, 4> chosen{first, lowest, highest, end - 1};
        std::sort(chosen.begin(), chosen.end());
        const auto last = std::unique(chosen.begin(), chosen.end());
        for (auto it = chosen.begin(); it != last; ++it) {
            kept.append(points[*it]);
        }
        first = end;
    }
    return kept;
}

QList<QPointF> drawnPoints(std::span<const QPointF> points, double left, double columnWidth) {
    if (points.empty() || !(columnWidth > 0.0) || !std::isfinite(columnWidth)) {
        return QList<QPointF>(points.begin(), points.end());
    }
    const double columns = std::fabs(points.back().x() - points.front().x()) / columnWidth + 1.0;
    if (!(static_cast<double>(points.size()) > 4.0 * columns)) {
        return QList<QPointF>(points.begin(), points.end());
    }
    return thinToColumns(points, left, columnWidth);
}

QList<QPointF> thinToWidth(const QList<QPointF>& points, double pixels) {
    if (points.isEmpty() || !(pixels >= 1.0)) {
        return points;
    }
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(),
                            [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    const double span = high->x() - low->x();
    if (!(span > 0.0)) {
        return points;
    }
    return drawnPoints(points, low->x(), span / pixels);
}

double pixelColumnWidth(const QChartView& view) {
    const QValueAxis* const axis = bottomAxis(*view.chart());
    // The view is never narrower than its plot, whose area may not be laid out yet.
    const double pixels =
        std::max(view.chart()->plotArea().width(), static_cast<double>(view.width())) *
        view.devicePixelRatioF();
    if (axis == nullptr || !(pixels >= 1.0)) {
        return 0.0;
    }
    const double span = axis->max() - axis->min();
    return span > 0.0 ? span / pixels : 0.0;
}

} // namespace quibrel::ui
