// Qt's own texts (the buttons of message boxes, the file dialogs) and the program's in the
// language chosen for the start, whatever the user's locale.
#pragma once

#include "translations/language.h"

class QCoreApplication;

namespace quibrel::ui {

// Loads Qt's Japanese translations (qtbase_ja.qm from Qt's translations folder, Debian package
// qt6-translations-l10n) into `app`. False when they are not installed: Qt's texts then stay
// English, and nothing else changes.
bool installQtTranslations(QCoreApplication& app);

// Japanese: installQtTranslations. English: the program's English catalogue, and Qt's texts
// in Qt's own English. Throws std::runtime_error when the English catalogue cannot be loaded.
void installLanguage(QCoreApplication& app, Language language);

} // namespace quibrel::ui
