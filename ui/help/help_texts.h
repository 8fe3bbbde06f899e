// The fixed texts of the update-history and usage windows, one entry per line.
#pragma once

#include <QStringList>

namespace quibrel::ui {

// The 24 lines of the update history: greeting and notes, disclaimer, credits, versions.
QStringList updateHistoryLines();

// The 28 lines of the usage text.
QStringList usageLines();

} // namespace quibrel::ui
