// The degeneracy warning of a Boltzmann run: which band, at which temperatures, and the remedy.
#pragma once

#include "files/text_catalogue.h"

#include <string>
#include <string_view>

#include "engine/degeneracy.h"

namespace quibrel {

// The remedy as the window offers it, and as the batch command does.
inline constexpr std::string_view kWindowDegeneracyRemedy = QT_TRANSLATE_NOOP(
    "quibrel",
    "オプション → 環境設定の「フェルミ・ディラック統計で計算する」で計算し直して下さい。");
inline constexpr std::string_view kCommandDegeneracyRemedy =
    QT_TRANSLATE_NOOP("quibrel", "--statistics=fermi-dirac で計算し直して下さい。");

// One paragraph (UTF-8, no line breaks): for each degenerate band, the temperatures [K] at which
// the Fermi level came within 3 kT of its edge (each span of them, in sweep order) and that
// Boltzmann statistics overstate its carriers there; the temperatures at which it sat on the
// edge, where the results mean nothing; then `remedy`. Empty when the report names no
// degenerate band.
std::string degeneracyWarningText(const DegeneracyReport& report, std::string_view remedy,
                                  const TextCatalogue& texts = sourceTexts());

} // namespace quibrel
