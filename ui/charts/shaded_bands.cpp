#include "ui/charts/shaded_bands.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <utility>

#include "ui/toolkit/fonts.h"

namespace quibrel::ui {

namespace {

// Above the chart's background (which Qt Charts keeps below zero) and below its grid.
constexpr qreal kBehindTheGrid = 0.5;
constexpr qreal kLabelMargin = 3.0;
const QColor kLabelColour(60, 60, 60);

QValueAxis* bottomAxis(const QChart& chart) {
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

QFont labelFont() {
    return pixelFont(kGothic, 11);
}

} // namespace

ShadedBands::ShadedBands(QChart& chart) : chart_(chart), plotArea_(chart.plotArea()) {
    setParentItem(&chart);
    setZValue(kBehindTheGrid);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    connect(&chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        prepareGeometryChange();
        plotArea_ = area;
    });
    if (QValueAxis* const axis = bottomAxis(chart)) {
        connect(axis, &QValueAxis::rangeChanged, this, [this] { update(); });
    }
}

void ShadedBands::setBands(std::vector<ShadedBand> bands) {
    bands_ = std::move(bands);
    update();
}

QRectF ShadedBands::boundingRect() const {
    return plotArea_;
}

void ShadedBands::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QValueAxis* const axis = bottomAxis(chart_);
    const QRectF plot = chart_.plotArea();
    if (axis == nullptr || bands_.empty() || plot.isEmpty() || !(axis->max() > axis->min())) {
        return;
    }
    const double scale = plot.width() / (axis->max() - axis->min());
    const auto position = [&](double value) { return plot.left() + (value - axis->min()) * scale; };
    painter->save();
    painter->setClipRect(plot);
    painter->setPen(Qt::NoPen);
    painter->setFont(labelFont());
    const QFontMetricsF metrics(painter->font());
    for (const ShadedBand& band : bands_) {
        const double left = std::min(position(band.from), position(band.to));
        const double right = std::max(position(band.from), position(band.to));
        const QRectF shaded =
            QRectF(QPointF(left, plot.top()), QPointF(right, plot.bottom())).intersected(plot);
        if (shaded.width() <= 0) {
            continue;
        }
        painter->fillRect(shaded, band.colour);
        const double across = metrics.horizontalAdvance(band.name);
        const double height = metrics.height();
        painter->setPen(kLabelColour);
        if (shaded.width() >= across + 2 * kLabelMargin) {
            painter->drawText(QPointF(shaded.center().x() - across / 2,
                                      plot.top() + kLabelMargin + metrics.ascent()),
                              band.name);
        } else if (shaded.width() >= height + 2 && plot.height() >= across + 2 * kLabelMargin) {
            // Along a narrow band, read from the top down.
            painter->save();
            painter->translate(shaded.center().x() - height / 2 + metrics.descent(),
                               plot.top() + kLabelMargin);
            painter->rotate(90);
            painter->drawText(QPointF(0, 0), band.name);
            painter->restore();
        }
        painter->setPen(Qt::NoPen);
    }
    painter->restore();
}

} // namespace quibrel::ui
