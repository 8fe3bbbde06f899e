#include "ui/main_window/language_setting.h"

#include <QSettings>
#include <string>

namespace quibrel::ui {

namespace {

const QString kLanguageKey = QStringLiteral("Interface/Language");

QSettings languageSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quibrel"),
                     QStringLiteral("quibrel"));
}

} // namespace

std::optional<Language> savedLanguage() {
    const std::string code = languageSettings().value(kLanguageKey).toString().toStdString();
    return languageNamed(code);
}

void saveLanguage(Language language) {
    const std::string_view code = languageCode(language);
    languageSettings().setValue(
        kLanguageKey, QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

} // namespace quibrel::ui
