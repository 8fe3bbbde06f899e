// How the window and the log name the statistics a run's results were computed with.
#pragma once

#include "files/text_catalogue.h"

#include <string_view>

#include "engine/statistics.h"

namespace quibrel {

// What a Fermi-Dirac run's log header ends with, after two spaces; a Boltzmann header has the
// designed text alone.
inline constexpr std::string_view kFermiDiracLogMark =
    QT_TRANSLATE_NOOP("quibrel", "※フェルミ・ディラック統計で計算");

// The status bar's name of the statistics of the results on show.
std::string_view statisticsStatusText(Statistics statistics);

// The same for a Boltzmann run that came within 3 kT of a band edge.
inline constexpr std::string_view kDegenerateBoltzmannStatus =
    QT_TRANSLATE_NOOP("quibrel", "  ボルツマン統計（縮退の警告）");

} // namespace quibrel
