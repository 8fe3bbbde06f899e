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

constexpr std::array kFitKinds{FitKind::FreezeOut, FitKind::FreezeOutCompensated,
                               FitKind::Intrinsic};
constexpr std::array kFitLineNames{"FitFreezeOut", "FitFreezeOutCompensated", "FitIntrinsic"};
constexpr int kFitLinePoints = 48;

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
    const std::array<std::pair<QChart*, Scale>, 8> all{
        {{charts.electrons, Scale::Kelvin},
         {charts.holes, Scale::Kelvin},
         {charts.both, Scale::Kelvin},
         {charts.fermiLevel, Scale::Kelvin},
         {charts.electronsInverse, Scale::Inverse},
         {charts.holesInverse, Scale::Inverse},
         {charts.bothInverse, Scale::Inverse},
         {charts.fermiLevelInverse, Scale::Inverse}}};
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto* const bands = new ShadedBands(*all[i].first);
        bands->setObjectName(QStringLiteral("RegimeBands"));
        banded_[i] = {bands, all[i].second};
    }
    const std::array<QChart*, 3> inverse{charts.electronsInverse, charts.holesInverse,
                                         charts.bothInverse};
    for (std::size_t i = 0; i < inverse.size(); ++i) {
        for (std::size_t k = 0; k < kFitKinds.size(); ++k) {
            fitLines_[i][k] = addFitLine(*inverse[i], kFitLineNames[k]);
        }
    }
}

void AnalysisChartOverlays::show(const SweepAnalysis& analysis) {
    const std::vector<ShadedBand> kelvin = regimeBands(analysis, false);
    const std::vector<ShadedBand> inverse = regimeBands(analysis, true);
    for (const Banded& banded : banded_) {
        banded.bands->setBands(banded.scale == Scale::Kelvin ? kelvin : inverse);
    }
    const bool nType = analysis.type == ConductionType::N;
    for (std::size_t chart = 0; chart < fitLines_.size(); ++chart) {
        const bool majorityChart = chart == 2 || (chart == 0) == nType;
        for (std::size_t k = 0; k < kFitKinds.size(); ++k) {
            QList<QPointF> points;
            for (const ActivationFit& fit : analysis.fits) {
                const bool shown = fit.kind == FitKind::Intrinsic || majorityChart;
                if (fit.kind == kFitKinds[k] && shown) {
                    points = fitLinePoints(fit);
                }
            }
            fitLines_[chart][k]->replace(points);
        }
    }
}

void AnalysisChartOverlays::clear() {
    for (const Banded& banded : banded_) {
        banded.bands->setBands({});
    }
    for (const FitLines& lines : fitLines_) {
        for (QLineSeries* const line : lines) {
            line->clear();
        }
    }
}

} // namespace quibrel::ui
