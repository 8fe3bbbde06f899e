// Automatic axis ranges of the result charts.
#pragma once

class QChart;

namespace quibrel::ui {

// Fits every axis of `chart` to the points of the series attached to it, as a fresh set of
// points expects: the zoom is undone, a linear axis spans the values, a logarithmic axis the
// whole decades around its positive values. Values a logarithmic axis cannot place (zero or
// less) and non-finite values are left out of the ranges; the caller keeps such points out of
// the series, since one of them would blank a logarithmic plot. An axis without usable values
// keeps its range.
void fitAxesToPoints(QChart& chart);

} // namespace quibrel::ui
