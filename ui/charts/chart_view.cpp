#include "ui/charts/chart_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>

namespace quibrel::ui {

DragChartView::DragChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRubberBand(QChartView::RectangleRubberBand);
}

void DragChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        scrolling_ = true;
        rightDragged_ = false;
        scrollFrom_ = event->position().toPoint();
        rightPressedAt_ = scrollFrom_;
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        zoomFrom_ = event->position().toPoint();
    }
    QChartView::mousePressEvent(event);
}

void DragChartView::mouseMoveEvent(QMouseEvent* event) {
    if (scrolling_ && (event->buttons() & Qt::RightButton)) {
        const QPoint at = event->position().toPoint();
        const QPoint moved = at - scrollFrom_;
        scrollFrom_ = at;
        rightDragged_ = rightDragged_ || (at - rightPressedAt_).manhattanLength() >=
                                             QApplication::startDragDistance();
        // Screen y grows downwards, chart values upwards: the plot follows the pointer.
        chart()->scroll(-moved.x(), moved.y());
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void DragChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // The base view zooms out on a right release; here the right button scrolls, or
        // asks for the menu when it did not move.
        const bool clicked = scrolling_ && !rightDragged_;
        scrolling_ = false;
        event->accept();
        if (clicked) {
            emit rightClicked(event->globalPosition().toPoint());
        }
        return;
    }
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton &&
        (at - zoomFrom_).manhattanLength() < QApplication::startDragDistance()) {
        // A click, not a drag: the rubber band the press opened goes without zooming.
        if (auto* const band = findChild<QRubberBand*>()) {
            band->hide();
        }
        event->accept();
        const QPointF inChart = chart()->mapFromScene(mapToScene(at));
        if (chart()->plotArea().contains(inChart) && !chart()->series().isEmpty()) {
            emit leftClicked(chart()->mapToValue(inChart, chart()->series().front()));
        }
        return;
    }
    const bool towardsUpperLeft =
        event->button() == Qt::LeftButton && at.x() < zoomFrom_.x() && at.y() < zoomFrom_.y();
    QChartView::mouseReleaseEvent(event);
    if (towardsUpperLeft) {
        chart()->zoomReset();
    }
}

} // namespace quibrel::ui
