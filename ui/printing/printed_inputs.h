// The inputs of a run as a printed page states them under its picture, so that a handout says
// which sample and which sweep it shows.
#pragma once

#include <QStringList>

#include "engine/run_settings.h"

namespace quibrel::ui {

// The crystal and statistics, the sweep, then one line per dopant row with a density other
// than 0, donors first: levels in meV and densities in cm^-3 in the program's general number
// form. An unknown crystal code is written as its number.
QStringList printedInputLines(const RunSettings& settings);

} // namespace quibrel::ui
