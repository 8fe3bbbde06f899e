// The analysis drawn on the result charts: a shaded band per regime behind the curves of the
// six carrier charts (against T and 1000/T, separate and merged) and of the two Fermi-level
// charts, and the fitted lines, dashed, over their ranges on the three carrier charts against
// 1000/T. The designed series are never touched.
#pragma once

#include <array>
#include <cstddef>

#include "analysis/sweep_analysis.h"

class QChart;
class QLineSeries;

namespace quibrel::ui {

class ShadedBands;

// The fit lines each 1000/T carrier chart holds.
inline constexpr std::size_t kFitLineCount = 7;

struct AnalysisCharts {
    QChart* electrons = nullptr;         // against T (Chart1)
    QChart* holes = nullptr;             // (Chart4)
    QChart* both = nullptr;              // (Chart8)
    QChart* fermiLevel = nullptr;        // (Chart3)
    QChart* electronsInverse = nullptr;  // against 1000/T (Chart5)
    QChart* holesInverse = nullptr;      // (Chart6)
    QChart* bothInverse = nullptr;       // (Chart7)
    QChart* fermiLevelInverse = nullptr; // (Chart2)
};

class AnalysisChartOverlays {
  public:
    // Adds the bands to the eight charts and the fit lines (objectNames "FitFreezeOut",
    // "FitFreezeOutCompensated" and the same with "2" for the second level of the majority
    // kind, "FitFreezeOutOverPlateau", "FitFreezeOutBetweenLevels", "FitIntrinsic") to the three
    // 1000/T charts, after their designed series and kept out of their automatic ranges. The
    // charts own them.
    explicit AnalysisChartOverlays(const AnalysisCharts& charts);

    // Bands for the regimes; each fit line on the charts of the density it describes: the
    // freeze-out fits, one line per level, on the majority carrier's chart and the merged one,
    // the intrinsic fit (ni) on all three. One replace() per line.
    void show(const SweepAnalysis& analysis);
    // No bands, empty fit lines.
    void clear();

  private:
    using FitLines = std::array<QLineSeries*, kFitLineCount>;
    enum class Scale { Kelvin, Inverse };
    struct Banded {
        ShadedBands* bands = nullptr;
        Scale scale = Scale::Kelvin;
    };

    std::array<Banded, 8> banded_;
    std::array<FitLines, 3> fitLines_; // electrons, holes, both
};

} // namespace quibrel::ui
