#include "ui/charts/comparison_curves.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLineSeries>
#include <QLogValueAxis>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/vector_state.h"
#include "results/chart_points.h"
#include "ui/charts/chart_autorange.h"
#include "ui/charts/comparison_legend.h"
#include "ui/charts/series_lines.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

namespace {

// Muted beside the designed red, navy and dark green, and apart from one another on the
// charts' pink, blue, magenta and yellow backgrounds; each with its own dash, so that the runs
// stay apart in a black-and-white print too. Grey comes last: the fitted lines are near-black
// dashes. Dashes are in pen widths.
struct Look {
    QColor colour;
    QList<qreal> dashes;
};
const std::array<Look, RunShelf::kLimit> kLooks{{
    {QColor(0, 110, 110), {6, 3}},
    {QColor(150, 85, 0), {3, 2}},
    {QColor(110, 50, 150), {9, 3, 2, 3}},
    {QColor(50, 110, 30), {14, 4}},
    {QColor(80, 80, 80), {6, 3, 2, 3, 2, 3}},
}};
// One pixel, as the designed lines: Qt then dashes them on its fast path for thin lines. A
// wider dashed line of ten thousand points takes Qt several times as long to paint.
constexpr qreal kLineWidth = 1.0;

QPen lookPen(int look) {
    const Look& chosen = kLooks.at(static_cast<std::size_t>(look));
    QPen pen(chosen.colour);
    pen.setWidthF(kLineWidth);
    pen.setDashPattern(chosen.dashes);
    return pen;
}

} // namespace

ComparisonCurves::ComparisonCurves(const std::vector<QChartView*>& charts, RunShelf& shelf) {
    std::array<bool, 10> found{};
    for (QChartView* const view : charts) {
        Chart chart;
        chart.view = view;
        for (QAbstractSeries* const series : view->chart()->series()) {
            auto* const xy = qobject_cast<QXYSeries*>(series);
            const int number = designedSeriesNumber(*series);
            if (xy != nullptr && number != 0) {
                if (chart.series.empty()) {
                    chart.shownPen = xy->pen();
                }
                chart.series.push_back(number);
                logarithmic_[static_cast<std::size_t>(number - 1)] = onLogarithmicAxis(*xy);
                found[static_cast<std::size_t>(number - 1)] = true;
            }
        }
        chart.legend = new ComparisonLegend(*view->chart());
        chart.legend->setObjectName(QStringLiteral("ComparisonLegend"));
        view->installEventFilter(this);
        charts_.push_back(std::move(chart));
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i]) {
            throw std::invalid_argument("no Series" + std::to_string(i + 1) + " among the charts");
        }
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
    std::vector<Run> runs;
    for (const KeptRun& kept : shelf.kept()) {
        const auto drawn = std::find_if(runs_.begin(), runs_.end(),
                                        [&kept](const Run& run) { return run.id == kept.id; });
        runs.push_back(drawn != runs_.end() ? std::move(*drawn) : linesOf(kept));
    }
    runs_ = std::move(runs);
    update();
}

ComparisonCurves::Run ComparisonCurves::linesOf(const KeptRun& kept) const {
    Run run;
    run.id = kept.id;
    run.look = kept.slot;
    run.label = QString::fromStdString(kept.label);
    // Qt's painting may have left the vector state dirty; these loops are plain scalar code.
    clearUpperVectorState();
    const std::vector<ResultRow>& rows = kept.sweep->rows;
    for (QList<QPointF>& line : run.lines) {
        line.reserve(static_cast<qsizetype>(rows.size()));
    }
    for (const ResultRow& row : rows) {
        for (const ChartPoint& point : chartPoints(row)) {
            const std::size_t index = static_cast<std::size_t>(point.series - 1);
            if (const QPointF at(point.x, point.y); drawable(at, logarithmic_[index])) {
                run.lines[index].append(at);
            }
        }
    }
    for (QList<QPointF>& line : run.lines) {
        putInAscendingX(line);
    }
    return run;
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
    for (const Run& run : runs_) {
        names.append(run.label);
    }
    return names;
}

QPen ComparisonCurves::pen(std::size_t index) const {
    return index < runs_.size() ? lookPen(runs_[index].look) : QPen();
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
                           [id](const Run& run) { return run.id == id; });
    };
    QChart& plot = *chart.view->chart();
    const auto gone =
        std::stable_partition(chart.drawn.begin(), chart.drawn.end(),
                              [&kept](const Drawn& drawn) { return kept(drawn.run); });
    if (gone == chart.drawn.end()) {
        return;
    }
    for (auto it = gone; it != chart.drawn.end(); ++it) {
        for (QLineSeries* const line : it->lines) {
            plot.removeSeries(line);
            delete line;
        }
    }
    chart.drawn.erase(gone, chart.drawn.end());
    std::vector<LegendEntry> entries;
    for (const Run& run : runs_) {
        for (const Drawn& drawn : chart.drawn) {
            if (drawn.run == run.id) {
                entries.push_back({run.label, lookPen(run.look)});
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
    std::map<QXYSeries*, const QList<QPointF>*> fresh;
    std::vector<LegendEntry> entries;
    for (const Run& run : runs_) {
        entries.push_back({run.label, lookPen(run.look)});
        const bool drawn = std::any_of(chart.drawn.begin(), chart.drawn.end(),
                                       [&run](const Drawn& done) { return done.run == run.id; });
        if (drawn) {
            continue;
        }
        Drawn added{run.id, {}};
        for (const int number : chart.series) {
            auto* const line = new QLineSeries;
            line->setObjectName(QStringLiteral("KeptSeries%1").arg(number));
            line->setName(run.label);
            line->setPen(lookPen(run.look));
            plot.addSeries(line);
            for (QAbstractAxis* const axis : plot.axes()) {
                line->attachAxis(axis);
            }
            fresh[line] = &run.lines[static_cast<std::size_t>(number - 1)];
            added.lines.push_back(line);
        }
        chart.drawn.push_back(std::move(added));
    }
    // Ranges first, so that each new line is laid out once.
    fitAxesToPoints(plot, [&fresh](QXYSeries* series) {
        const auto found = fresh.find(series);
        return found != fresh.end() ? *found->second : series->points();
    });
    for (const auto& [line, points] : fresh) {
        line->replace(*points);
    }
    chart.kept = std::move(entries);
    nameRuns(chart);
}

bool ComparisonCurves::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        for (Chart& chart : charts_) {
            if (chart.view == watched) {
                draw(chart);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quibrel::ui
