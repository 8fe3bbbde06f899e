// The analysis sheet (解析) and the analysis drawn on the carrier charts, as one unit: filled
// once per completed run or replay, emptied when a run is prepared and by Clear.
#pragma once

#include "analysis/sweep_analysis.h"
#include "ui/analysis/analysis_chart_overlays.h"

class QLabel;
class QTableView;
class QTextBrowser;
class QWidget;

namespace quibrel::ui {

class TextTableModel;

class AnalysisViews {
  public:
    // Builds the sheet's controls inside `sheet` (objectNames AnalysisSummary, RegimeTable,
    // ThresholdText, FitTable, AnalysisText) and the overlays on `charts`; shows the sheet
    // as it is before any run.
    AnalysisViews(QWidget& sheet, const AnalysisCharts& charts);

    // Each view in one step: the summary, one model reset per table, one text, the bands and
    // one replace() per fit line.
    void show(const SweepAnalysis& analysis);
    // Back to the state before any run.
    void clear();

  private:
    QLabel* summary_ = nullptr;
    QTableView* regimes_ = nullptr;
    TextTableModel* regimeModel_ = nullptr;
    QTableView* fits_ = nullptr;
    TextTableModel* fitModel_ = nullptr;
    QTextBrowser* text_ = nullptr;
    AnalysisChartOverlays overlays_;
};

} // namespace quibrel::ui
