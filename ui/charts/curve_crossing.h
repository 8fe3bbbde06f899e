// Where the lines of a chart pass: texts drawn over a plot look for room clear of them.
#pragma once

#include <QRectF>

class QChart;

namespace quibrel::ui {

// How many segments of the chart's visible lines have a bounding box that meets `area` (chart
// pixels), counted up to `enough` and no further: 1 answers whether any line passes. A chart
// without series has none.
int curveSegmentsIn(QChart& chart, const QRectF& area, int enough);

} // namespace quibrel::ui
