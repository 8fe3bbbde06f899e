#include "ui/charts/shaded_bands.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <array>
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

bool ShadedBands::crossesACurve(const QRectF& area) const {
    const QList<QAbstractSeries*> all = chart_.series();
    if (all.isEmpty()) {
        return false;
    }
    // In values rather than pixels: two mappings instead of one per point.
    const QPointF a = chart_.mapToValue(area.topLeft(), all.front());
    const QPointF b = chart_.mapToValue(area.bottomRight(), all.front());
    const double left = std::min(a.x(), b.x());
    const double right = std::max(a.x(), b.x());
    const double low = std::min(a.y(), b.y());
    const double high = std::max(a.y(), b.y());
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
            return true;
        }
    }
    return false;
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
        drawName(*painter, band.name, shaded, metrics);
    }
    painter->restore();
}

void ShadedBands::drawName(QPainter& painter, const QString& name, const QRectF& shaded,
                           const QFontMetricsF& metrics) const {
    const double across = metrics.horizontalAdvance(name);
    const double height = metrics.height();
    // Across the band where it is wide enough, else along it, read from the top down.
    const bool along = shaded.width() < across + 2 * kLabelMargin;
    const QSizeF size = along ? QSizeF(height, across) : QSizeF(across, height);
    if (shaded.width() < size.width() + 2 || shaded.height() < size.height() + 2 * kLabelMargin) {
        return;
    }
    // At the top of the band, or where no curve passes: the curves lie over the names.
    const double x = shaded.center().x() - size.width() / 2;
    const std::array<double, 3> tops{shaded.top() + kLabelMargin,
                                     shaded.bottom() - kLabelMargin - size.height(),
                                     shaded.center().y() - size.height() / 2};
    double top = tops.front();
    for (const double candidate : tops) {
        const QRectF box(QPointF(x, candidate), size);
        if (!crossesACurve(box.adjusted(-2, -2, 2, 2))) {
            top = candidate;
            break;
        }
    }
    painter.setPen(kLabelColour);
    if (!along) {
        painter.drawText(QPointF(x, top + metrics.ascent()), name);
        return;
    }
    painter.save();
    painter.translate(x + metrics.descent(), top);
    painter.rotate(90);
    painter.drawText(QPointF(0, 0), name);
    painter.restore();
}

} // namespace quibrel::ui
