// The ten result series of the eight charts, fed by the run: every point of a sweep is kept,
// and each series receives its points in one step when the views are brought up to date.
#pragma once

#include <QPointF>
#include <array>
#include <vector>

#include "engine/sweep.h"

class QChartView;
class QXYSeries;

namespace quibrel::ui {

class ResultCharts {
  public:
    // Finds Series1 to Series10 in `charts` (Chart1 to Chart8 in any order); a missing series
    // throws std::invalid_argument.
    explicit ResultCharts(const std::vector<QChartView*>& charts);

    // Removes every point, kept and drawn, at once.
    void clear();
    // Keeps the ten points of one solved temperature; drawn by the next publish().
    void add(const ResultRow& row);
    // Gives each series that gained points its whole line in one replace(): ascending x, and
    // without the points a logarithmic axis cannot place (values of zero or less) or no axis
    // can (infinities, NaN). The axes then fit the new points.
    void publish();

    // Every point kept for Series<number> (1 to 10), ascending in x, drawn or not; empty for
    // other numbers.
    const std::vector<QPointF>& points(int number) const;

  private:
    struct Line {
        QXYSeries* series = nullptr;
        bool logarithmicY = false;
        std::vector<QPointF> arrived; // in the order the sweep gave them
        std::vector<QPointF> sorted;  // ascending x, as of the last publish()
        bool changed = false;
    };
    std::array<Line, 10> lines_;
};

} // namespace quibrel::ui
