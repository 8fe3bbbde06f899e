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

// Above the chart's background (which Qt Charts keeps below zero) and below its grid; the
// names above the grid (2) and below the axes (3) and the series (4).
constexpr qreal kBehindTheGrid = 0.5;
constexpr qreal kNamesOverTheGrid = 2.5;
constexpr qreal kLabelMargin = 3.0;
const QColor kLabelColour(60, 60, 60);
// Pale enough to keep the band's tint readable, dense enough to hide a grid line.
const QColor kPlateColour(255, 255, 255, 200);
constexpr qreal kPlatePadding = 1.5;

QFont labelFont() {
    return pixelFont(kGothic, 11);
}

} // namespace

class ShadedBands::Names final : public QGraphicsItem {
  public:
    explicit Names(const ShadedBands& bands) : bands_(bands) {}
    QRectF boundingRect() const override { return bands_.boundingRect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        bands_.paintNames(*painter);
    }
    void placeAgain() { prepareGeometryChange(); }

  private:
    const ShadedBands& bands_;
};

ShadedBands::ShadedBands(QChart& chart) : chart_(chart), plotArea_(chart.plotArea()) {
    placeOverChart(*this, chart, kBehindTheGrid);
    auto* const names = new Names(*this);
    placeOverChart(*names, chart, kNamesOverTheGrid);
    names_ = names;
    connect(&chart, &QChart::plotAreaChanged, this, [this, names](const QRectF& area) {
        prepareGeometryChange();
        names->placeAgain();
        plotArea_ = area;
    });
    if (QValueAxis* const axis = bottomAxis(chart)) {
        connect(axis, &QValueAxis::rangeChanged, this, [this] {
            update();
            names_->update();
        });
    }
}

void ShadedBands::setBands(std::vector<ShadedBand> bands) {
    bands_ = std::move(bands);
    update();
    names_->update();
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

template <class Each> void ShadedBands::forEachShaded(Each each) const {
    const QValueAxis* const axis = bottomAxis(chart_);
    const QRectF plot = chart_.plotArea();
    if (axis == nullptr || bands_.empty() || plot.isEmpty() || !(axis->max() > axis->min())) {
        return;
    }
    const double scale = plot.width() / (axis->max() - axis->min());
    const auto position = [&](double value) { return plot.left() + (value - axis->min()) * scale; };
    for (const ShadedBand& band : bands_) {
        const double left = std::min(position(band.from), position(band.to));
        const double right = std::max(position(band.from), position(band.to));
        const QRectF shaded =
            QRectF(QPointF(left, plot.top()), QPointF(right, plot.bottom())).intersected(plot);
        if (shaded.width() > 0) {
            each(band, shaded);
        }
    }
}

void ShadedBands::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setClipRect(chart_.plotArea());
    painter->setPen(Qt::NoPen);
    forEachShaded([painter](const ShadedBand& band, const QRectF& shaded) {
        painter->fillRect(shaded, band.colour);
    });
    painter->restore();
}

void ShadedBands::paintNames(QPainter& painter) const {
    painter.save();
    painter.setClipRect(chart_.plotArea());
    painter.setFont(labelFont());
    const QFontMetricsF metrics(painter.font());
    forEachShaded([&](const ShadedBand& band, const QRectF& shaded) {
        drawName(painter, band.name, shaded, metrics);
    });
    painter.restore();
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
    const QRectF plate = QRectF(QPointF(x, top), size)
                             .adjusted(-kPlatePadding, -kPlatePadding, kPlatePadding, kPlatePadding)
                             .intersected(shaded);
    painter.fillRect(plate, kPlateColour);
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
