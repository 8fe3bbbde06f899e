// The Japanese texts of the analysis sheet and the chart bands (UTF-8): names, the two
// tables, the paragraphs that explain the slopes, the advice when a fit is missing and the
// thresholds the analysis uses.
#pragma once

#include "files/text_catalogue.h"

#include <string>
#include <string_view>
#include <vector>

#include "analysis/sweep_analysis.h"

namespace quibrel {

// フリーズアウト領域, 飽和領域 (外因性), 遷移領域, 真性領域.
std::string_view regimeName(Regime regime);
// The fit's name in the table.
std::string_view fitName(FitKind kind);
// ⊿ED1 ... ⊿EA2, the extrapolated gap; "―" for none.
std::string_view estimatedInputName(EstimatedInput input);

// The type, Nnet and Ncomp in one line.
std::string analysisSummaryText(const SweepAnalysis& analysis,
                                const TextCatalogue& texts = sourceTexts());

struct TextTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows; // each as long as headers
};

// One row per regime: name, first and last temperature, number of rows.
TextTable regimeTable(const SweepAnalysis& analysis, const TextCatalogue& texts = sourceTexts());
// One row per fit: name, temperature range, points, slope energy, estimate, the input it
// estimates, that input, and the difference in per cent.
TextTable fitTable(const SweepAnalysis& analysis, const TextCatalogue& texts = sourceTexts());

// A run's fits beside those of other runs: the run's name (UTF-8) and its analysis.
struct NamedAnalysis {
    std::string name;
    const SweepAnalysis* analysis = nullptr; // never nullptr
};
// One row per fit of each run, in the order given: the run's name, the fit, its temperature
// range, estimate, the input it estimates, that input and the difference in per cent; a run
// without fits gets one row saying so.
TextTable fitComparisonTable(const std::vector<NamedAnalysis>& runs,
                             const TextCatalogue& texts = sourceTexts());
// The heading of that table on the sheet.
std::string_view fitComparisonHeading();
// The name of the run on show in it, after its label.
std::string_view shownRunMark();

// The paragraphs under the tables: what the slopes mean, why compensation doubles the slope,
// why the intrinsic estimate is not Eg(0) (with this sweep's figures), then one line per
// missing fit saying what to change.
std::vector<std::string> analysisParagraphs(const SweepAnalysis& analysis,
                                            const TextCatalogue& texts = sourceTexts());

// The regime and fit thresholds, as the analysis applies them.
std::string analysisThresholdsText(const TextCatalogue& texts = sourceTexts());

// `text` with each threshold's placeholder ({freezeOutBelow}, {extrinsicUpTo}, {fitFloor},
// {minimumFitRows}, {freezeOutFitAbove}, {freezeOutFitUpTo}, {compensatedFitUpTo},
// {otherChargesPercent}, {betweenLevelsUpTo}) replaced by the value AnalysisThresholds holds,
// so that every text that states a threshold states the one the analysis applies. Other text is
// kept as it is.
std::string withAnalysisThresholds(std::string_view text);
// What the sheet says before a run and after Clear.
std::string_view analysisAwaitingText();

} // namespace quibrel
