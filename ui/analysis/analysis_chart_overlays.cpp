#include "ui/analysis/analysis_chart_overlays.h"

#include <QChart>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <cmath>
#include <vector>

#include "results/analysis_texts.h"
#include "ui/charts/chart_autorange.h"
#include "ui/charts/regime_bands.h"
#include "ui/charts/shaded_bands.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

namespace {

// One line per fit a sweep can have: the freeze-out kinds once for each of the two levels of
// the majority kind (the second level's with a "2"), the deeper level's fit over the plateau,
// the fit between the two levels and the intrinsic one.
struct FitLineSlot {
    FitKind kind;
    const char* name;
};
constexpr std::array<FitLineSlot, kFitLineCount> kFitLines{{
    {FitKind::FreezeOut, "FitFreezeOut"},
    {FitKind::FreezeOut, "FitFreezeOut2"},
    {FitKind::FreezeOutCompensated, "FitFreezeOutCompensated"},
    {FitKind::FreezeOutCompensated, "FitFreezeOutCompensated2"},
    {FitKind::FreezeOutOverPlateau, "FitFreezeOutOverPlateau"},
    {FitKind::FreezeOutBetweenLevels, "FitFreezeOutBetweenLevels"},
    {FitKind::Intrinsic, "FitIntrinsic"},
}};
constexpr int kFitLinePoints = 48;

// Which line each fit goes on: the first line of its kind not yet taken, in the order of the
// fits (shallower level first); kFitLineCount when the lines of its kind are all taken.
std::vector<std::size_t> linesOfFits(const std::vector<ActivationFit>& fits) {
    std::array<bool, kFitLineCount> taken{};
    std::vector<std::size_t> lines;
    for (const ActivationFit& fit : fits) {
        std::size_t line = 0;
        while (line < kFitLineCount && (taken[line] || kFitLines[line].kind != fit.kind)) {
            ++line;
        }
        if (line < kFitLineCount) {
            taken[line] = true;
        }
        lines.push_back(line);
    }
    return lines;
}

QLineSeries* addFitLine(QChart& chart, const char* name) {
    auto* const line = new QLineSeries;
    line->setObjectName(QString::fromLatin1(name));
    // Short dashes with long gaps: the line lies on the curve it fits, which must show through.
    QPen pen(QColor(20, 20, 20));
    pen.setWidthF(1.5);
    pen.setDashPattern({3.0, 3.0});
    line->setPen(pen);
    keepOutOfAxisRanges(*line);
    chart.addSeries(line);
    for (QAbstractAxis* const axis : chart.axes()) {
        line->attachAxis(axis);
    }
    return line;
}

// The fit over its own range, evenly spaced in 1000/T; only what a logarithmic axis can place.
QList<QPointF> fitLinePoints(const ActivationFit& fit) {
    QList<QPointF> points;
    const double first = 1000.0 / fit.toK;
    const double last = 1000.0 / fit.fromK;
    for (int i = 0; i < kFitLinePoints; ++i) {
        const double x = first + (last - first) * i / (kFitLinePoints - 1);
        const double y = fittedDensity(fit, 1000.0 / x);
        if (std::isfinite(y) && y > 0) {
            points.append(QPointF(x, y));
        }
    }
    return points;
}

} // namespace

AnalysisChartOverlays::AnalysisChartOverlays(const AnalysisCharts& charts) {
    for (const AnalysisChart& chart : charts) {
        auto* const bands = new ShadedBands(*chart.chart);
        bands->setObjectName(QStringLiteral("RegimeBands"));
        banded_.push_back({bands, chart.row->temperature});
    }
    for (const AnalysisChart& chart : charts) {
        const bool densities =
            chart.row->shows(ChartQuantity::Electrons) || chart.row->shows(ChartQuantity::Holes);
        if (densities && chart.row->temperature == TemperatureAxis::InverseKelvin) {
            Fitted fitted{chart.row, {}};
            for (std::size_t k = 0; k < kFitLines.size(); ++k) {
                fitted.lines[k] = addFitLine(*chart.chart, kFitLines[k].name);
            }
            fitted_.push_back(fitted);
        }
    }
}

void AnalysisChartOverlays::show(const SweepAnalysis& analysis) {
    const std::vector<ShadedBand> kelvin = regimeBands(analysis, false);
    const std::vector<ShadedBand> inverse = regimeBands(analysis, true);
    for (const Banded& banded : banded_) {
        banded.bands->setBands(banded.axis == TemperatureAxis::Kelvin ? kelvin : inverse);
    }
    const ChartQuantity majority =
        analysis.type == ConductionType::N ? ChartQuantity::Electrons : ChartQuantity::Holes;
    const std::vector<std::size_t> lines = linesOfFits(analysis.fits);
    for (const Fitted& fitted : fitted_) {
        const bool majorityChart = fitted.row->shows(majority);
        for (std::size_t k = 0; k < kFitLines.size(); ++k) {
            QList<QPointF> points;
            for (std::size_t f = 0; f < analysis.fits.size(); ++f) {
                const ActivationFit& fit = analysis.fits[f];
                if (lines[f] == k && (fit.kind == FitKind::Intrinsic || majorityChart)) {
                    points = fitLinePoints(fit);
                }
            }
            fitted.lines[k]->replace(points);
        }
    }
}

void AnalysisChartOverlays::clear() {
    for (const Banded& banded : banded_) {
        banded.bands->setBands({});
    }
    for (const Fitted& fitted : fitted_) {
        for (QLineSeries* const line : fitted.lines) {
            line->clear();
        }
    }
}

} // namespace quibrel::ui
