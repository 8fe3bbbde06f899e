// The eight result charts as designed: titles, axes, series, backgrounds and hints; what each
// shows on which axes is its row of the chart registry (results/chart_registry.h).
#pragma once

class QChartView;
class QWidget;

namespace quibrel::ui {

// Builds chart `number` (1 to 8) as a child of `parent`, objectName "Chart<number>", with the
// axes and series (objectNames "Series<k>") its row of the chart registry names, empty. Place, size
// and visibility are the caller's. Throws std::invalid_argument for any other number.
QChartView* buildChart(int number, QWidget* parent);

} // namespace quibrel::ui
