#include "ui/charts/comparison_curves.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

#include "ui/charts/chart_autorange.h"
#include "ui/charts/comparison_legend.h"
#include "ui/charts/pixel_columns.h"
#include "ui/charts/series_lines.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

ComparisonCurves::ComparisonCurves(const std::vector<QChartView*>& charts, RunShelf& shelf) {
    for (QChartView* const view : charts) {
        Chart chart;
        chart.view = view;
        chart.row = &chartRowOf(*view);
        for (QAbstractSeries* const series : view->chart()->series()) {
            auto* const xy = qobject_cast<QXYSeries*>(series);
            if (xy != nullptr && designedSeriesNumber(*series) != 0) {
                chart.shownPen = xy->pen();
                break;
            }
        }
        chart.legend = new ComparisonLegend(*view->chart());
        chart.legend->setObjectName(QStringLiteral("ComparisonLegend"));
        view->installEventFilter(this);
        if (QValueAxis* const axis = bottomAxis(*view->chart())) {
            connect(axis, &QValueAxis::rangeChanged, this, [this, view] { sharpen(view); });
        }
        charts_.push_back(std::move(chart));
    }
    shelf.watch(*this);
}

void ComparisonCurves::shelfChanged(const RunShelf& shelf, const ShelfChange& change) {
    if (change.shown) {
        const FinishedSweep* const shown = shelf.shown();
        setShownRun(shown != nullptr ? QString::fromStdString(shownRunName(*shown, programTexts()))
                                     : QString());
    }
    if (!change.kept) {
        return;
    }
    runs_.assign(shelf.kept().begin(), shelf.kept().end());
    update();
}

void ComparisonCurves::setShownRun(const QString& label) {
    if (label == shownLabel_) {
        return;
    }
    shownLabel_ = label;
    for (Chart& chart : charts_) {
        nameRuns(chart);
    }
}

void ComparisonCurves::nameRuns(Chart& chart) {
    std::vector<LegendEntry> entries;
    if (!chart.kept.empty() && !shownLabel_.isEmpty()) {
        entries.push_back({shownLabel_, chart.shownPen});
    }
    entries.insert(entries.end(), chart.kept.begin(), chart.kept.end());
    chart.legend->setEntries(std::move(entries));
}

QStringList ComparisonCurves::labels() const {
    QStringList names;
    for (const KeptRun& run : runs_) {
        names.append(qtText(run.label));
    }
    return names;
}

QPen ComparisonCurves::pen(std::size_t index) const {
    return index < runs_.size() ? keptRunPen(runs_[index].slot) : QPen();
}

const ComparisonLegend* ComparisonCurves::legend(const QChartView* view) const {
    for (const Chart& chart : charts_) {
        if (chart.view == view) {
            return chart.legend;
        }
    }
    return nullptr;
}

void ComparisonCurves::update() {
    for (Chart& chart : charts_) {
        removeDropped(chart);
        chart.stale = true;
        if (chart.view->isVisible()) {
            draw(chart);
        }
    }
}

void ComparisonCurves::removeDropped(Chart& chart) {
    const auto kept = [this](int id) {
        return std::any_of(runs_.begin(), runs_.end(),
                           [id](const KeptRun& run) { return run.id == id; });
    };
    QChart& plot = *chart.view->chart();
    const auto gone =
        std::stable_partition(chart.drawn.begin(), chart.drawn.end(),
                              [&kept](const Drawn& drawn) { return kept(drawn.run); });
    if (gone == chart.drawn.end()) {
        return;
    }
    for (auto it = gone; it != chart.drawn.end(); ++it) {
        for (const KeptRunLine& line : it->lines) {
            plot.removeSeries(line.series);
            delete line.series;
        }
    }
    chart.drawn.erase(gone, chart.drawn.end());
    std::vector<LegendEntry> entries;
    for (const KeptRun& run : runs_) {
        for (const Drawn& drawn : chart.drawn) {
            if (drawn.run == run.id) {
                entries.push_back({qtText(run.label), keptRunPen(run.slot)});
            }
        }
    }
    chart.kept = std::move(entries);
    nameRuns(chart);
}

void ComparisonCurves::draw(Chart& chart) {
    if (!chart.stale) {
        return;
    }
    chart.stale = false;
    QChart& plot = *chart.view->chart();
    std::vector<LegendEntry> entries;
    const std::size_t firstNew = chart.drawn.size();
    for (std::size_t index = 0; index < runs_.size(); ++index) {
        const KeptRun& run = runs_[index];
        entries.push_back({qtText(run.label), keptRunPen(run.slot)});
        const bool drawn = std::any_of(chart.drawn.begin(), chart.drawn.end(),
                                       [&run](const Drawn& done) { return done.run == run.id; });
        if (!drawn) {
            chart.drawn.push_back(
                {run.id, addKeptRunLines(plot, *chart.row, run, index, {run.sweep->rows, {}})});
        }
    }
    std::map<QXYSeries*, const QList<QPointF>*> fresh;
    for (std::size_t i = firstNew; i < chart.drawn.size(); ++i) {
        for (const KeptRunLine& line : chart.drawn[i].lines) {
            fresh[line.series] = &line.points;
        }
    }
    // Ranges first, so that each new line is laid out once. The drawn lines fit in the same
    // ranges as all their points, since thinning keeps every column's extremes.
    fitting_ = true;
    fitAxesToPoints(plot, [&fresh](QXYSeries* series) {
        const auto found = fresh.find(series);
        return found != fresh.end() ? *found->second : series->points();
    });
    fitting_ = false;
    if (!fresh.empty()) {
        const double before = chart.columnWidth;
        rethin(chart, fresh);
        if (chart.columnWidth < before * 0.999) {
            // The new ranges are narrower: the lines drawn before need finer columns too.
            chart.columnWidth = before;
            sharpen(chart.view);
        }
    }
    chart.kept = std::move(entries);
    nameRuns(chart);
}

void ComparisonCurves::rethin(Chart& chart,
                              const std::map<QXYSeries*, const QList<QPointF>*>& lines) {
    const double width = pixelColumnWidth(*chart.view);
    const QValueAxis* const axis = bottomAxis(*chart.view->chart());
    const double left = axis != nullptr ? axis->min() : 0.0;
    for (const auto& [line, points] : lines) {
        line->replace(drawnPoints(*points, left, width));
    }
    chart.columnWidth = width;
}

void ComparisonCurves::sharpen(QChartView* view) {
    for (Chart& chart : charts_) {
        // Scrolling, or a coarser raster, shows nothing the drawn points lack.
        if (chart.view != view || fitting_ || chart.drawn.empty() ||
            !(pixelColumnWidth(*view) < chart.columnWidth * 0.999)) {
            continue;
        }
        std::map<QXYSeries*, const QList<QPointF>*> lines;
        for (const Drawn& drawn : chart.drawn) {
            for (const KeptRunLine& line : drawn.lines) {
                lines[line.series] = &line.points;
            }
        }
        rethin(chart, lines);
    }
}

bool ComparisonCurves::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        for (Chart& chart : charts_) {
            if (chart.view == watched) {
                draw(chart);
            }
        }
    } else if (event->type() == QEvent::Resize) {
        sharpen(qobject_cast<QChartView*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quibrel::ui
