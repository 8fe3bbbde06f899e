// A chart view that zooms on a left-button drag and scrolls on a right-button drag.
#pragma once

#include <QChartView>
#include <QPoint>

namespace quibrel::ui {

// Left drag: zoom into the dragged rectangle; a drag towards the upper left undoes every zoom
// instead. Right drag: the plot follows the pointer. A right click alone does nothing.
class DragChartView : public QChartView {
    Q_OBJECT
  public:
    // Takes ownership of `chart`.
    DragChartView(QChart* chart, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPoint zoomFrom_;
    QPoint scrollFrom_;
    bool scrolling_ = false;
};

} // namespace quibrel::ui
