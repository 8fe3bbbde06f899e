// The left axis of a carrier chart as the reader sees it: title, decade labels, ticks and grid
// lines, drawn from the logarithmic axis' range whenever the range or the plot changes.
//
// Qt Charts keeps the logarithmic axis for placing the curves but is not let draw it: it takes
// an axis whose maximum lies within 1e-12 of its minimum for empty and then stops laying out
// its labels, so a chart of holes at 1E-286 to 1E-37 cm^-3 kept reading 1E+00 to 1E+20.
#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QStringList>
#include <vector>

#include "ui/charts/chart_axis_labels.h"

class QChart;
class QGraphicsSimpleTextItem;
class QLogValueAxis;

namespace quibrel::ui {

class DecadeScale final : public QGraphicsObject {
    Q_OBJECT
  public:
    // Lies in `chart` (which owns it) and draws `axis`, the chart's left axis, which it hides
    // from Qt's own drawing; the title, fonts, colours and grid pen stay the axis' own. Makes
    // room for itself in the chart's left margin beyond `leftMargin` pixels.
    DecadeScale(QChart& chart, QLogValueAxis& axis, int leftMargin);

    // The labels drawn now, bottom to top.
    QStringList labels() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    // Ticks and labels afresh for the axis' range and the plot's place.
    void layOut();
    // The pixel row of `decade` (log10 of a value) in the plot.
    double rowOf(double decade) const;

    QChart& chart_;
    QLogValueAxis& axis_;
    int leftMargin_;
    QRectF plot_;
    std::vector<LogTick> ticks_;
    QList<QGraphicsSimpleTextItem*> labels_;
    QGraphicsSimpleTextItem* title_ = nullptr;
};

} // namespace quibrel::ui
