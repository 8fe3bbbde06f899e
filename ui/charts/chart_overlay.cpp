#include "ui/charts/chart_overlay.h"

#include <QChart>
#include <QGraphicsItem>

namespace quibrel::ui {

void placeOverChart(QGraphicsItem& item, QChart& chart, qreal z) {
    item.setParentItem(&chart);
    item.setZValue(z);
    item.setAcceptedMouseButtons(Qt::NoButton);
    item.setAcceptHoverEvents(false);
}

} // namespace quibrel::ui
