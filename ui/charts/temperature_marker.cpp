#include "ui/charts/temperature_marker.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QValueAxis>

#include "ui/charts/chart_overlay.h"
#include "ui/charts/series_lines.h"
#include "ui/toolkit/fonts.h"

namespace quibrel::ui {

namespace {

// Above the grid (Qt Charts' grid lies at 2) and below the series (at 4).
constexpr qreal kOverTheGrid = 3.0;
const QColor kMarker(120, 60, 160);

QFont nameFont() {
    return pixelFont(kGothic, 11);
}

} // namespace

TemperatureMarker::TemperatureMarker(QChart& chart) : chart_(chart), plotArea_(chart.plotArea()) {
    placeOverChart(*this, chart, kOverTheGrid);
    setVisible(false);
    connect(&chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        prepareGeometryChange();
        plotArea_ = area;
    });
    if (QValueAxis* const axis = bottomAxis(chart)) {
        connect(axis, &QValueAxis::rangeChanged, this, [this] { update(); });
    }
}

void TemperatureMarker::mark(std::optional<double> x, const QString& name) {
    x_ = x;
    name_ = name;
    setVisible(x.has_value());
    update();
}

QLineF TemperatureMarker::line() const {
    const QValueAxis* const axis = bottomAxis(chart_);
    const QRectF plot = chart_.plotArea();
    if (!x_ || axis == nullptr || plot.isEmpty() || !(axis->max() > axis->min()) ||
        *x_ < axis->min() || *x_ > axis->max()) {
        return {};
    }
    const double at =
        plot.left() + (*x_ - axis->min()) / (axis->max() - axis->min()) * plot.width();
    return {QPointF(at, plot.top()), QPointF(at, plot.bottom())};
}

QRectF TemperatureMarker::nameBox() const {
    const QLineF drawn = line();
    if (drawn.isNull()) {
        return {};
    }
    const QFontMetricsF metrics(nameFont());
    const double width = metrics.horizontalAdvance(name_) + 4;
    // Right of the line at the top of the plot, or left of it near the plot's right edge.
    const bool right = drawn.x1() + 2 + width <= chart_.plotArea().right();
    return {right ? drawn.x1() + 2 : drawn.x1() - 2 - width, drawn.y1() + 2, width,
            metrics.height()};
}

QRectF TemperatureMarker::boundingRect() const {
    return plotArea_;
}

void TemperatureMarker::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QLineF drawn = line();
    if (drawn.isNull()) {
        return;
    }
    painter->save();
    painter->setClipRect(chart_.plotArea());
    painter->setPen(QPen(kMarker, 1, Qt::DashLine));
    painter->drawLine(drawn);
    painter->setFont(nameFont());
    const QRectF box = nameBox();
    painter->fillRect(box, QColor(255, 255, 255, 190));
    painter->setPen(kMarker);
    painter->drawText(box, Qt::AlignCenter, name_);
    painter->restore();
}

} // namespace quibrel::ui
