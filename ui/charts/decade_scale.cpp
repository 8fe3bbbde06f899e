#include "ui/charts/decade_scale.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLogValueAxis>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/charts/chart_overlay.h"

namespace quibrel::ui {

namespace {

// Labels are thinned to every second, third, ... decade before they would come closer.
constexpr double kLabelPitch = 28.0;
// A chart not laid out yet counts with the plot height of the designed chart sizes.
constexpr double kDesignedPlotHeight = 330.0;
constexpr double kTickLength = 5.0;
constexpr double kLabelGap = 3.0;
constexpr double kTitleGap = 4.0;
// Among the chart's items: above the plot area's background, with Qt's own grid lines.
constexpr qreal kGridLevel = 2.0;

} // namespace

DecadeScale::DecadeScale(QChart& chart, QLogValueAxis& axis, int leftMargin)
    : chart_(chart), axis_(axis), leftMargin_(leftMargin) {
    placeOverChart(*this, chart, kGridLevel);
    axis.setVisible(false);
    title_ = new QGraphicsSimpleTextItem(this);
    title_->setRotation(-90);
    connect(&chart, &QChart::plotAreaChanged, this, &DecadeScale::layOut);
    connect(&axis, &QLogValueAxis::rangeChanged, this, &DecadeScale::layOut);
    connect(&axis, &QLogValueAxis::titleTextChanged, this, &DecadeScale::layOut);
    layOut();
}

QStringList DecadeScale::labels() const {
    QStringList texts;
    for (const QGraphicsSimpleTextItem* const label : labels_) {
        if (label->isVisible()) {
            texts.append(label->text());
        }
    }
    return texts;
}

double DecadeScale::rowOf(double decade) const {
    const double low = std::log10(axis_.min());
    const double high = std::log10(axis_.max());
    return plot_.bottom() - (decade - low) / (high - low) * plot_.height();
}

void DecadeScale::layOut() {
    prepareGeometryChange();
    plot_ = chart_.plotArea();
    const bool laidOut = !plot_.isEmpty();
    ticks_ = logAxisTicks(axis_.min(), axis_.max(), laidOut ? plot_.height() : kDesignedPlotHeight,
                          kLabelPitch);

    const QFontMetricsF labelMetrics(axis_.labelsFont());
    double widest = 0;
    for (const LogTick& tick : ticks_) {
        widest = std::max(widest, labelMetrics.horizontalAdvance(tick.label));
    }
    while (labels_.size() < static_cast<qsizetype>(ticks_.size())) {
        labels_.append(new QGraphicsSimpleTextItem(this));
    }
    for (qsizetype i = 0; i < labels_.size(); ++i) {
        QGraphicsSimpleTextItem* const label = labels_[i];
        const bool used = laidOut && i < static_cast<qsizetype>(ticks_.size());
        label->setVisible(used);
        if (!used) {
            continue;
        }
        const LogTick& tick = ticks_[static_cast<std::size_t>(i)];
        label->setText(tick.label);
        label->setFont(axis_.labelsFont());
        // Qt Charts draws its labels in the brush's colour alone; the brush itself may be empty.
        label->setBrush(axis_.labelsColor());
        const QRectF box = label->boundingRect();
        label->setPos(plot_.left() - kTickLength - kLabelGap - box.width(),
                      rowOf(tick.decade) - box.height() / 2);
    }

    title_->setText(axis_.titleText());
    title_->setFont(axis_.titleFont());
    title_->setBrush(axis_.titleBrush().color());
    const QRectF titleBox = title_->boundingRect();
    const double besideTitle = kTickLength + kLabelGap + widest + kTitleGap;
    // Turned a quarter to the left, the title's top edge faces the plot's left edge.
    title_->setPos(plot_.left() - besideTitle - titleBox.height(),
                   plot_.center().y() + titleBox.width() / 2);
    title_->setVisible(laidOut);

    const int wanted = leftMargin_ + static_cast<int>(std::ceil(besideTitle + titleBox.height()));
    QMargins margins = chart_.margins();
    if (margins.left() != wanted) {
        margins.setLeft(wanted);
        chart_.setMargins(margins);
    }
    update();
}

QRectF DecadeScale::boundingRect() const {
    if (plot_.isEmpty()) {
        return {};
    }
    return {QPointF(plot_.left() - kTickLength, plot_.top()), plot_.bottomRight()};
}

void DecadeScale::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (plot_.isEmpty()) {
        return;
    }
    painter->save();
    if (axis_.isGridLineVisible()) {
        painter->setPen(axis_.gridLinePen());
        for (const LogTick& tick : ticks_) {
            const double y = rowOf(tick.decade);
            painter->drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
        }
    }
    if (axis_.isLineVisible()) {
        painter->setPen(axis_.linePen());
        painter->drawLine(plot_.topLeft(), plot_.bottomLeft());
        for (const LogTick& tick : ticks_) {
            const double y = rowOf(tick.decade);
            painter->drawLine(QPointF(plot_.left() - kTickLength, y), QPointF(plot_.left(), y));
        }
    }
    painter->restore();
}

} // namespace quibrel::ui
