// Runs kept for comparison, drawn on every result chart beside the shown run: each kept run in
// its own muted colour and dash, named in a legend, and taken into the automatic axis ranges.
// The designed series are never touched; while nothing is kept the charts hold nothing more.
//
// A kept run's lines are made when it is kept, one replace() per line, on the charts on show;
// a chart on a hidden sheet or view gets them when it is next shown.
#pragma once

#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/sweep.h"
#include "ui/charts/comparison_legend.h"

class QChartView;
class QLineSeries;

namespace quibrel::ui {

class ComparisonCurves final : public QObject {
    Q_OBJECT
  public:
    static constexpr std::size_t kLimit = 5;

    // Finds Series1 to Series10 in `charts` (Chart1 to Chart8 in any order); a missing series
    // throws std::invalid_argument. The views must outlive this object.
    explicit ComparisonCurves(const std::vector<QChartView*>& charts);

    // Keeps the curves of `rows` (a finished sweep, ascending in T) under `label`: from now on
    // every chart draws them. With more than kLimit runs kept the oldest goes; true then.
    bool keep(const QString& label, std::span<const ResultRow> rows);
    // Removes every kept run; the charts on show fit their axes to what is left.
    void clear();
    // Names the run the designed series show, first in every legend while runs are kept, with
    // the pen of the chart's first designed series; an empty label when none is on show.
    void setShownRun(const QString& label);

    std::size_t count() const { return runs_.size(); }
    // The kept runs' labels, oldest first.
    QStringList labels() const;
    // The pen kept run `index` (oldest first) is drawn with.
    QPen pen(std::size_t index) const;
    // The legend of `view`, one of the charts given; nullptr for any other view.
    const ComparisonLegend* legend(const QChartView* view) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Run {
        int id = 0;
        int look = 0; // colour and dash, unique among the kept runs
        QString label;
        std::array<QList<QPointF>, 10> lines; // by series number - 1: drawable, ascending in x
    };
    struct Drawn {
        int run = 0; // Run::id
        std::vector<QLineSeries*> lines;
    };
    struct Chart {
        QChartView* view = nullptr;
        std::vector<int> series; // the designed series it shows (numbers)
        ComparisonLegend* legend = nullptr;
        QPen shownPen;                 // the first designed series'
        std::vector<LegendEntry> kept; // the kept runs drawn here, as the legend names them
        std::vector<Drawn> drawn;
        bool stale = false; // kept runs changed since it was last brought up to date
    };

    // Lines of runs no longer kept leave every chart at once; a chart on show then gets the
    // lines it lacks and fits its axes, the others when shown.
    void update();
    void removeDropped(Chart& chart);
    void draw(Chart& chart);
    // The run on show, then the kept ones; nothing while none are kept.
    void nameRuns(Chart& chart);

    std::array<bool, 10> logarithmic_{}; // by series number - 1
    std::vector<Chart> charts_;
    std::vector<Run> runs_; // oldest first
    QString shownLabel_;
    int nextId_ = 1;
};

} // namespace quibrel::ui
