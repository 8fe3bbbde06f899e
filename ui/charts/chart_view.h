// A chart view that zooms on a left-button drag and scrolls on a right-button drag.
#pragma once

#include <QChartView>
#include <QPoint>
#include <QPointF>

namespace quibrel::ui {

// Left drag: zoom into the dragged rectangle; a drag towards the upper left undoes every zoom
// instead. Right drag: the plot follows the pointer. A right click without a drag is announced
// by rightClicked, for a menu of the caller's; a left click without a drag inside the plot by
// leftClicked, and zooms nothing.
class DragChartView : public QChartView {
    Q_OBJECT
  public:
    // Takes ownership of `chart`.
    DragChartView(QChart* chart, QWidget* parent);

  signals:
    // The right button went down and up without moving the start-drag distance; `globalPos`
    // in screen pixels.
    void rightClicked(QPoint globalPos);
    // The left button went down and up inside the plot area without moving the start-drag
    // distance; `value` is where, in the values of the axes of the chart's first series.
    void leftClicked(QPointF value);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPoint zoomFrom_;
    QPoint scrollFrom_;
    QPoint rightPressedAt_;
    bool scrolling_ = false;
    bool rightDragged_ = false;
};

} // namespace quibrel::ui
