// The folder the user last opened or saved a parameter file in, kept across starts in the
// user's settings (QSettings, organisation and application "quibrel": on Linux
// ~/.config/quibrel/quibrel.conf). Nothing else of the program is kept.
#pragma once

#include <QString>

namespace quibrel::ui {

// The folder last remembered; empty when there is none or it is no longer a folder.
QString recentFolder();

// Remembers the folder of `filePath` (a file chosen in a dialog; it need not exist). An empty
// path is ignored.
void rememberFolderOf(const QString& filePath);

// Forgets the folder (tests start from a clean state with it).
void forgetRecentFolder();

} // namespace quibrel::ui
