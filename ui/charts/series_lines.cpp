#include "ui/charts/series_lines.h"

#include <QChart>
#include <QList>
#include <QLogValueAxis>
#include <QValueAxis>
#include <QXYSeries>
#include <cmath>

namespace quibrel::ui {

int designedSeriesNumber(const QAbstractSeries& series) {
    const QString name = series.objectName();
    bool numbered = false;
    const int number = name.startsWith(QLatin1String("Series")) ? name.mid(6).toInt(&numbered) : 0;
    return numbered && number >= 1 && number <= 10 ? number : 0;
}

bool onLogarithmicAxis(QXYSeries& series) {
    const QList<QAbstractAxis*> axes = series.attachedAxes();
    return std::any_of(axes.begin(), axes.end(), [](const QAbstractAxis* axis) {
        return axis->orientation() == Qt::Vertical && qobject_cast<const QLogValueAxis*>(axis);
    });
}

QValueAxis* bottomAxis(const QChart& chart) {
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

bool drawable(const QPointF& point, bool logarithmicY) {
    return std::isfinite(point.x()) && std::isfinite(point.y()) &&
           (!logarithmicY || point.y() > 0.0);
}

} // namespace quibrel::ui
