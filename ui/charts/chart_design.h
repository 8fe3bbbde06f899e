// The eight result charts as designed: titles, axes, series, backgrounds and hints.
#pragma once

class QChartView;
class QWidget;

namespace quibrel::ui {

// Builds chart `number` (1 to 8) as a child of `parent`, objectName "Chart<number>", with its
// series (objectNames "Series<k>") empty. Place, size and visibility are the caller's.
// Throws std::invalid_argument for any other number.
QChartView* buildChart(int number, QWidget* parent);

} // namespace quibrel::ui
