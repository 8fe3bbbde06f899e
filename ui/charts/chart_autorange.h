// Automatic axis ranges of the result charts.
#pragma once

#include <QList>
#include <QPointF>
#include <functional>

class QAbstractSeries;
class QChart;
class QXYSeries;

namespace quibrel::ui {

// Fits every axis of `chart` to the points of the series attached to it, as a fresh set of
// points expects: the zoom is undone, a linear axis spans the values, a logarithmic axis the
// whole decades around its positive values. Values a logarithmic axis cannot place (zero or
// less) and non-finite values are left out of the ranges; the caller keeps such points out of
// the series, since one of them would blank a logarithmic plot. An axis without usable values
// keeps its range.
void fitAxesToPoints(QChart& chart);
// The same for the points `pointsOf` gives for each series, so that a chart can get its ranges
// before its series get their points: each series is then laid out once, not once per axis.
void fitAxesToPoints(QChart& chart, const std::function<QList<QPointF>(QXYSeries*)>& pointsOf);

// Leaves `series` out of the ranges above: lines drawn beside the results (fitted lines) must
// never move the axes the results chose.
void keepOutOfAxisRanges(QAbstractSeries& series);

} // namespace quibrel::ui
