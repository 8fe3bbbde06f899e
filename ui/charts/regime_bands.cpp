#include "ui/charts/regime_bands.h"

#include "results/analysis_texts.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

namespace {

// Light, translucent, and apart from one another on the charts' pink, blue and magenta
// backgrounds.
QColor bandColour(Regime regime) {
    switch (regime) {
    case Regime::FreezeOut:
        return {40, 120, 255, 60};
    case Regime::Extrinsic:
        return {40, 190, 70, 60};
    case Regime::Transition:
        return {250, 210, 0, 80};
    case Regime::Intrinsic:
        return {255, 140, 0, 70};
    }
    return {};
}

} // namespace

std::vector<ShadedBand> regimeBands(const SweepAnalysis& analysis, bool inverse) {
    const auto x = [inverse](double t) { return inverse ? 1000.0 / t : t; };
    std::vector<ShadedBand> bands;
    const std::vector<RegimeRun>& runs = analysis.regimes;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const double from = i == 0 ? x(runs[i].fromK) : (x(runs[i - 1].toK) + x(runs[i].fromK)) / 2;
        const double to =
            i + 1 == runs.size() ? x(runs[i].toK) : (x(runs[i].toK) + x(runs[i + 1].fromK)) / 2;
        bands.push_back(
            {from, to, bandColour(runs[i].regime), translatedText(regimeName(runs[i].regime))});
    }
    return bands;
}

} // namespace quibrel::ui
