// The runs a RunShelf keeps for comparison, drawn on every result chart beside the shown run:
// each kept run by addKeptRunLines (its slot's look from the palette, a line per line of the
// chart's registry row), named in a legend, and taken into the automatic axis ranges. The designed
// series are never touched; while nothing is kept the charts hold nothing more.
//
// A kept run's lines are made when the shelf keeps it, one replace() per line, on the charts on
// show; a chart on a hidden sheet or view gets them when it is next shown.
#pragma once

#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>
#include <cstddef>
#include <map>
#include <span>
#include <vector>

#include "commands/run_shelf.h"
#include "engine/sweep.h"
#include "ui/charts/comparison_legend.h"
#include "ui/charts/kept_run_lines.h"

class QChartView;
class QXYSeries;

namespace quibrel::ui {

class ComparisonCurves final : public QObject, public RunShelfObserver {
    Q_OBJECT
  public:
    // Draws what `shelf` keeps from now on on `charts`, each by its row of the chart registry
    // (a view without one throws std::invalid_argument). The views and the shelf must outlive
    // this object.
    ComparisonCurves(const std::vector<QChartView*>& charts, RunShelf& shelf);

    // The kept runs' lines follow the shelf: a run kept is drawn on every chart, a run dropped
    // or forgotten leaves them; the charts on show fit their axes to what is then drawn.
    void shelfChanged(const RunShelf& shelf, const ShelfChange& change) override;

    std::size_t count() const { return runs_.size(); }
    // The kept runs' labels as drawn, oldest first.
    QStringList labels() const;
    // The pen kept run `index` (oldest first) is drawn with.
    QPen pen(std::size_t index) const;
    // The legend of `view`, one of the charts given; nullptr for any other view.
    const ComparisonLegend* legend(const QChartView* view) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Names the run the designed series show, first in every legend while runs are kept, with
    // the pen of the chart's first designed series; an empty label when none is on show.
    void setShownRun(const QString& label);
    struct Drawn {
        int run = 0; // KeptRun::id
        std::vector<KeptRunLine> lines;
    };
    struct Chart {
        QChartView* view = nullptr;
        const ChartRow* row = nullptr;
        ComparisonLegend* legend = nullptr;
        QPen shownPen;                 // the first designed series'
        std::vector<LegendEntry> kept; // the kept runs drawn here, as the legend names them
        std::vector<Drawn> drawn;
        bool stale = false;     // kept runs changed since it was last brought up to date
        double columnWidth = 0; // the pixel columns its lines were last thinned for
    };

    // Lines of runs no longer kept leave every chart at once; a chart on show then gets the
    // lines it lacks and fits its axes, the others when shown.
    void update();
    void removeDropped(Chart& chart);
    void draw(Chart& chart);
    // Gives `lines` their points thinned to the chart's pixel columns as they now are.
    void rethin(Chart& chart, const std::map<QXYSeries*, const QList<QPointF>*>& lines);
    // Thins the drawn lines of `view` again from all their points when its pixel columns have
    // become narrower than they were thinned for (a zoom, a wider window).
    void sharpen(QChartView* view);
    // The run on show, then the kept ones; nothing while none are kept.
    void nameRuns(Chart& chart);

    std::vector<Chart> charts_;
    std::vector<KeptRun> runs_; // as the shelf keeps them, oldest first
    QString shownLabel_;        // the run on show, first in every legend while runs are kept
    bool fitting_ = false;      // the axes move to fit new lines
};

} // namespace quibrel::ui
