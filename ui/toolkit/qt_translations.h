// Qt's own texts (the buttons of message boxes, the file dialogs) in Japanese, the language of
// the program, whatever the user's locale.
#pragma once

class QCoreApplication;

namespace quibrel::ui {

// Loads Qt's Japanese translations (qtbase_ja.qm from Qt's translations folder, Debian package
// qt6-translations-l10n) into `app`. False when they are not installed: Qt's texts then stay
// English, and nothing else changes.
bool installQtTranslations(QCoreApplication& app);

} // namespace quibrel::ui
