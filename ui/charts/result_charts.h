// The ten result series of the eight charts, fed by the run. Every point of a sweep is kept
// here, for every series, whether its chart is on show or not; a chart's drawn lines get them
// in one step, as soon as the chart is on show, thinned to what its pixel columns can show. Laying
// out a line of ten thousand points costs a few milliseconds per series, so charts on a hidden
// sheet wait until they are shown.
#pragma once

#include <QObject>
#include <QPointF>
#include <array>
#include <map>
#include <vector>

#include "engine/sweep.h"

class QChartView;
class QXYSeries;

namespace quibrel::ui {

class ResultCharts final : public QObject {
    Q_OBJECT
  public:
    // Finds Series1 to Series10 in `charts` (Chart1 to Chart8 in any order); a missing series
    // throws std::invalid_argument. The views must outlive this object.
    explicit ResultCharts(const std::vector<QChartView*>& charts);

    // Removes every point, kept and drawn, at once.
    void clear();
    // Keeps the ten points of one solved temperature; drawn from the next publish() on.
    void add(const ResultRow& row);
    // Brings the charts up to date: each chart on show fits its axes to the new points and
    // then gets them, one replace() per series; every other chart when it is next shown.
    // A drawn line is in ascending x and leaves out the points a logarithmic axis cannot place
    // (values of zero or less) and those no axis can (infinities, NaN).
    void publish();

    // Every point kept for Series<number> (1 to 10), ascending in x, drawn or not, as of the
    // last publish(); empty for other numbers.
    const std::vector<QPointF>& points(int number) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Line {
        QXYSeries* series = nullptr;
        QChartView* view = nullptr;
        bool logarithmicY = false;
        std::vector<QPointF> arrived; // in the order the sweep gave them
        std::vector<QPointF> sorted;  // ascending x, as of the last publish()
        bool added = false;           // points arrived since the last publish()
        bool stale = false;           // `sorted` not yet drawn
    };

    // Gives the stale lines of `view` to their series, thinned to its pixel columns.
    void draw(QChartView* view);
    // Thins the drawn lines of `view` again from all their points when its pixel columns have
    // become narrower than they were thinned for (a zoom, a wider window).
    void sharpen(QChartView* view);

    std::array<Line, 10> lines_;
    std::vector<QChartView*> views_;
    std::map<QChartView*, double> columnWidth_; // what its drawn lines were thinned for
    bool fitting_ = false;                      // the axes move to fit new points
};

} // namespace quibrel::ui
