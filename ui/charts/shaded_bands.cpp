#include "ui/charts/shaded_bands.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <array>
#include <utility>

#include "ui/charts/chart_overlay.h"
#include "ui/charts/comparison_legend.h"
#include "ui/charts/curve_crossing.h"
#include "ui/charts/series_lines.h"
#include "ui/charts/temperature_marker.h"
#include "ui/toolkit/fonts.h"

namespace quibrel::ui {

namespace {

// Above the chart's background (which Qt Charts keeps below zero) and below its grid.
constexpr qreal kBehindTheGrid = 0.5;
constexpr qreal kLabelMargin = 3.0;
const QColor kLabelColour(60, 60, 60);

QFont labelFont() {
    return pixelFont(kGothic, 11);
}

} // namespace

ShadedBands::ShadedBands(QChart& chart) : chart_(chart), plotArea_(chart.plotArea()) {
    placeOverChart(*this, chart, kBehindTheGrid);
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
    return curveSegmentsIn(chart_, area, 1) > 0;
}

QRectF ShadedBands::legendBox() const {
    for (QGraphicsItem* const item : chart_.childItems()) {
        auto* const legend = dynamic_cast<ComparisonLegend*>(item);
        if (legend != nullptr && legend->isVisible()) {
            return legend->box();
        }
    }
    return {};
}

QRectF ShadedBands::markerBox() const {
    for (QGraphicsItem* const item : chart_.childItems()) {
        auto* const marker = dynamic_cast<TemperatureMarker*>(item);
        if (marker != nullptr && marker->isVisible()) {
            return marker->nameBox();
        }
    }
    return {};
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
    // At the top of the band, or where no curve passes: the curves lie over the names. Never
    // under the kept runs' legend, which lies over everything, nor under the marked temperature.
    const double x = shaded.center().x() - size.width() / 2;
    const std::array<double, 3> tops{shaded.top() + kLabelMargin,
                                     shaded.bottom() - kLabelMargin - size.height(),
                                     shaded.center().y() - size.height() / 2};
    const QRectF legend = legendBox();
    const QRectF marker = markerBox();
    double top = tops.front();
    bool placed = false;
    for (const bool clearOfCurves : {true, false}) {
        for (const double candidate : tops) {
            const QRectF box(QPointF(x, candidate), size);
            if (!placed && !box.intersects(legend) && !box.intersects(marker) &&
                (!clearOfCurves || !crossesACurve(box.adjusted(-2, -2, 2, 2)))) {
                top = candidate;
                placed = true;
            }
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
