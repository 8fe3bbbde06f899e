#include "ui/charts/curve_crossing.h"

#include <QChart>
#include <QXYSeries>
#include <algorithm>

namespace quibrel::ui {

int curveSegmentsIn(QChart& chart, const QRectF& area, int enough) {
    const QList<QAbstractSeries*> all = chart.series();
    if (all.isEmpty() || enough <= 0) {
        return 0;
    }
    // In values rather than pixels: two mappings instead of one per point.
    const QPointF a = chart.mapToValue(area.topLeft(), all.front());
    const QPointF b = chart.mapToValue(area.bottomRight(), all.front());
    const double left = std::min(a.x(), b.x());
    const double right = std::max(a.x(), b.x());
    const double low = std::min(a.y(), b.y());
    const double high = std::max(a.y(), b.y());
    int count = 0;
    for (QAbstractSeries* const series : all) {
        const auto* const xy = qobject_cast<const QXYSeries*>(series);
        if (xy == nullptr || !xy->isVisible()) {
            continue;
        }
        const QList<QPointF> points = xy->points();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF& p = points[i];
            const QPointF& q = i + 1 < points.size() ? points[i + 1] : p;
            if (std::max(p.x(), q.x()) < left || std::min(p.x(), q.x()) > right ||
                std::max(p.y(), q.y()) < low || std::min(p.y(), q.y()) > high) {
                continue;
            }
            if (++count >= enough) {
                return count;
            }
        }
    }
    return count;
}

} // namespace quibrel::ui
