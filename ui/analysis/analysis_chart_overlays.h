// The analysis drawn on the result charts: a shaded band per regime behind the curves of every
// chart given (the carrier and Fermi-level charts), and the fitted lines, dashed, over their
// ranges on the carrier charts against 1000/T (by their rows of the chart registry). The
// designed series are never touched.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "analysis/sweep_analysis.h"
#include "results/chart_registry.h"

class QChart;
class QLineSeries;

namespace quibrel::ui {

class ShadedBands;

// The fit lines each 1000/T carrier chart holds.
inline constexpr std::size_t kFitLineCount = 7;

// A chart the analysis draws on, with its row of the chart registry.
struct AnalysisChart {
    QChart* chart = nullptr;
    const ChartRow* row = nullptr;
};
using AnalysisCharts = std::vector<AnalysisChart>;

class AnalysisChartOverlays {
  public:
    // Adds the bands to the charts and the fit lines (objectNames "FitFreezeOut",
    // "FitFreezeOutCompensated" and the same with "2" for the second level of the majority
    // kind, "FitFreezeOutOverPlateau", "FitFreezeOutBetweenLevels", "FitIntrinsic") to the
    // carrier charts against 1000/T, after their designed series and kept out of their
    // automatic ranges. The charts own them.
    explicit AnalysisChartOverlays(const AnalysisCharts& charts);

    // Bands for the regimes; each fit line on the charts of the density it describes: the
    // freeze-out fits, one line per level, on the majority carrier's chart and the merged one,
    // the intrinsic fit (ni) on all three. One replace() per line.
    void show(const SweepAnalysis& analysis);
    // No bands, empty fit lines.
    void clear();

  private:
    struct Banded {
        ShadedBands* bands = nullptr;
        TemperatureAxis axis = TemperatureAxis::Kelvin;
    };
    struct Fitted {
        const ChartRow* row = nullptr;
        std::array<QLineSeries*, kFitLineCount> lines{};
    };

    std::vector<Banded> banded_;
    std::vector<Fitted> fitted_;
};

} // namespace quibrel::ui
