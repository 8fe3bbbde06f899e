// Lines of ten thousand points drawn on a chart a few hundred pixels wide: most points fall in
// a pixel column that other points already cover. Qt Charts keeps every point it is given
// several times over (the series, the laid-out points, the paths, the hover shape), so a line
// is handed only the points that can change what a column shows.
#pragma once

#include <QList>
#include <QPointF>
#include <span>

class QChart;
class QChartView;

namespace quibrel::ui {

// The points of a line ascending in x that a raster of columns `columnWidth` wide (in x values,
// counted from x = `left`) can show: of each column's points the first, the lowest, the
// highest and the last, in the order they came. A line through them covers the same columns
// over the same heights as the line through all the points, and enters and leaves each column
// where it did. A width that is not finite and above 0 keeps every point.
QList<QPointF> thinToColumns(std::span<const QPointF> points, double left, double columnWidth);

// What a view draws of a line monotonic in x: every point while the line has no more than
// four points per column over its x extent (thinning would gain little), else the points
// thinToColumns keeps.
QList<QPointF> drawnPoints(std::span<const QPointF> points, double left, double columnWidth);

// drawnPoints for a line monotonic in x (rising or falling) drawn over its own x extent
// `pixels` device pixels wide: a chart whose horizontal axis spans the line's values and
// does not zoom. Fewer than one pixel keeps every point.
QList<QPointF> thinToWidth(const QList<QPointF>& points, double pixels);

// The x width of one device pixel of `view`'s chart on its linear horizontal axis, reckoned
// over the whole view (never narrower than its plot, which may not be laid out yet); 0 when
// the chart has no linear horizontal axis or no width.
double pixelColumnWidth(const QChartView& view);

} // namespace quibrel::ui
