#include "ui/toolkit/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "translations/program_translations.h"

namespace quibrel::ui {

bool installQtTranslations(QCoreApplication& app) {
    auto* const translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

void installLanguage(QCoreApplication& app, Language language) {
    if (language == Language::Japanese) {
        installQtTranslations(app);
        return;
    }
    QTranslator* const translator = programTranslator(language).release();
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator);
}

} // namespace quibrel::ui
