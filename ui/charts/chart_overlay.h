// Items the program draws over a chart (the regime bands, the kept runs' legend, the marked
// temperature, the density scale): children of the chart at a level of their own, deaf to the
// mouse so that zoom and the click that picks a temperature reach the chart.
#pragma once

#include <QtGlobal>

class QChart;
class QGraphicsItem;

namespace quibrel::ui {

// Makes `item` a child of `chart` at stacking level `z` (Qt Charts: background below 0, grid
// at 2, series at 4) that takes no mouse buttons and no hover events.
void placeOverChart(QGraphicsItem& item, QChart& chart, qreal z);

} // namespace quibrel::ui
