// Automatic axis ranges of the result charts.
#pragma once

class QChart;

namespace quibrel::ui {

// Fits every axis of `chart` to the points of the series attached to it, as a fresh set of
// points expects: the zoom is undone, a linear axis spans the values, a logarithmic axis the
// whole decades around its positive values. The logarithm of a value of zero or less is
// undefined, so such points are moved to the lower end of their logarithmic axis. Non-finite
// values are left out of the ranges. An axis without usable values keeps its range.
void fitAxesToPoints(QChart& chart);

} // namespace quibrel::ui
