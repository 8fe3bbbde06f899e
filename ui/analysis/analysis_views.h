// The analysis sheet (解析) and the analysis drawn on the carrier charts, as one unit, showing
// the run a RunShelf has on show: filled once per completed run or replay, emptied when a run
// is prepared and by Clear; the fits of kept runs compared beside it.
#pragma once

#include <QString>
#include <vector>

#include "analysis/sweep_analysis.h"
#include "commands/run_shelf.h"
#include "results/analysis_texts.h"
#include "ui/analysis/analysis_chart_overlays.h"

class QLabel;
class QTableView;
class QTextBrowser;
class QWidget;

namespace quibrel::ui {

class TextTableModel;

class AnalysisViews final : public RunShelfObserver {
  public:
    // Builds the sheet's controls inside `sheet` (objectNames AnalysisSummary, RegimeTable,
    // ThresholdText, FitTable, AnalysisText) and the overlays on `charts`; shows the sheet
    // as it is before any run, and what `shelf` (which must outlive it) holds from now on.
    AnalysisViews(QWidget& sheet, const AnalysisCharts& charts, RunShelf& shelf);

    void shelfChanged(const RunShelf& shelf, const ShelfChange& change) override;

  private:
    // Each view in one step: the summary, one model reset per table, one text, the bands and
    // one replace() per fit line.
    void show(const SweepAnalysis& analysis);
    // Back to the state before any run.
    void clear();
    // The fits of the runs kept for comparison beside those of the run on show, as a table
    // above the paragraphs; none while the list is empty (it may hold only the run on show).
    void showComparison(const std::vector<NamedAnalysis>& runs);
    void showText();

    QLabel* summary_ = nullptr;
    QTableView* regimes_ = nullptr;
    TextTableModel* regimeModel_ = nullptr;
    QTableView* fits_ = nullptr;
    TextTableModel* fitModel_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QString paragraphs_; // HTML
    QString comparison_; // HTML; empty without kept runs
    AnalysisChartOverlays overlays_;
};

} // namespace quibrel::ui
