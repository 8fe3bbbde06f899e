#include "ui/charts/comparison_legend.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLogValueAxis>
#include <QPainter>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "ui/charts/chart_overlay.h"
#include "ui/charts/curve_crossing.h"
#include "ui/toolkit/fonts.h"

namespace quibrel::ui {

namespace {

// Above the series, the axes and Qt's own legend.
constexpr qreal kOnTop = 20.0;
constexpr qreal kInset = 6.0;   // from the plot's edges
constexpr qreal kPadding = 4.0; // inside the box
constexpr qreal kSample = 26.0; // the stretch of line before a name
constexpr qreal kGap = 5.0;
constexpr qreal kClearance = 5.0;
const QColor kBoxFill(255, 255, 255, 215);
const QColor kBoxFrame(110, 110, 110);

QFont entryFont() {
    return pixelFont(kGothic, 11);
}

} // namespace

ComparisonLegend::ComparisonLegend(QChart& chart) : chart_(chart), plotArea_(chart.plotArea()) {
    placeOverChart(*this, chart, kOnTop);
    setVisible(false);
    connect(&chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        prepareGeometryChange();
        plotArea_ = area;
        invalidate();
    });
    for (QAbstractAxis* const axis : chart.axes()) {
        if (auto* const linear = qobject_cast<QValueAxis*>(axis)) {
            connect(linear, &QValueAxis::rangeChanged, this, &ComparisonLegend::invalidate);
        } else if (auto* const logarithmic = qobject_cast<QLogValueAxis*>(axis)) {
            connect(logarithmic, &QLogValueAxis::rangeChanged, this, &ComparisonLegend::invalidate);
        }
    }
    watchLines();
}

void ComparisonLegend::watchLines() {
    for (QAbstractSeries* const series : chart_.series()) {
        if (auto* const xy = qobject_cast<QXYSeries*>(series)) {
            connect(xy, &QXYSeries::pointsReplaced, this, &ComparisonLegend::invalidate,
                    Qt::UniqueConnection);
        }
    }
}

void ComparisonLegend::invalidate() {
    placed_ = false;
    update();
}

void ComparisonLegend::setEntries(std::vector<LegendEntry> entries) {
    entries_ = std::move(entries);
    setVisible(!entries_.empty());
    watchLines();
    invalidate();
}

QRectF ComparisonLegend::box() {
    if (placed_) {
        return box_;
    }
    placed_ = true;
    box_ = QRectF();
    const QRectF plot = chart_.plotArea();
    if (entries_.empty() || plot.isEmpty()) {
        return box_;
    }
    const QFontMetricsF metrics(entryFont());
    double widest = 0;
    for (const LegendEntry& entry : entries_) {
        widest = std::max(widest, metrics.horizontalAdvance(entry.name));
    }
    const QSizeF size(std::min(2 * kPadding + kSample + kGap + widest, plot.width() - 2 * kInset),
                      2 * kPadding + metrics.height() * static_cast<double>(entries_.size()));
    const QRectF inner = plot.adjusted(kInset, kInset, -kInset, -kInset);
    // Top right first: on most of these charts the lines leave one of the upper corners free.
    const std::array<QRectF, 4> corners{
        QRectF(QPointF(inner.right() - size.width(), inner.top()), size),
        QRectF(inner.topLeft(), size),
        QRectF(QPointF(inner.right() - size.width(), inner.bottom() - size.height()), size),
        QRectF(QPointF(inner.left(), inner.bottom() - size.height()), size),
    };
    int fewest = std::numeric_limits<int>::max();
    for (const QRectF& corner : corners) {
        // With some room around the box, so that no line runs along its edge.
        const int crossing = curveSegmentsIn(
            chart_, corner.adjusted(-kClearance, -kClearance, kClearance, kClearance), fewest);
        if (crossing < fewest) {
            fewest = crossing;
            box_ = corner;
        }
        if (fewest == 0) {
            break;
        }
    }
    return box_;
}

QRectF ComparisonLegend::boundingRect() const {
    return plotArea_;
}

void ComparisonLegend::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF area = box();
    if (area.isEmpty()) {
        return;
    }
    painter->save();
    painter->setClipRect(chart_.plotArea());
    painter->setPen(kBoxFrame);
    painter->setBrush(kBoxFill);
    painter->drawRect(area);
    painter->setFont(entryFont());
    const QFontMetricsF metrics(painter->font());
    double top = area.top() + kPadding;
    for (const LegendEntry& entry : entries_) {
        const double middle = top + metrics.height() / 2;
        painter->setPen(entry.pen);
        painter->drawLine(QPointF(area.left() + kPadding, middle),
                          QPointF(area.left() + kPadding + kSample, middle));
        painter->setPen(Qt::black);
        const double textLeft = area.left() + kPadding + kSample + kGap;
        const QString shown =
            metrics.elidedText(entry.name, Qt::ElideRight, area.right() - kPadding - textLeft);
        painter->drawText(QPointF(textLeft, top + metrics.ascent()), shown);
        top += metrics.height();
    }
    painter->restore();
}

} // namespace quibrel::ui
