// The language menu at the end of the options menu. The windows are built in one language;
// the choice is saved and takes effect at the next start, as the box after it says.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ui/main_window/Kq.h"
#include "ui/main_window/language_setting.h"
#include "ui/toolkit/control_events.h"

void TForm1::buildLanguageMenu() {
    QMenu* const options = MainMenu1->findChild<QMenu*>(QStringLiteral("O1"));
    options->addSeparator()->setObjectName(QStringLiteral("LanguageSeparator1"));
    QMenu* const languages = options->addMenu(QCoreApplication::translate("TForm1", "言語(&L)"));
    languages->setObjectName(QStringLiteral("Language1"));
    languages->menuAction()->setObjectName(QStringLiteral("Language1"));
    auto* const group = new QActionGroup(languages);
    const quibrel::Language shown =
        QCoreApplication::translate("TForm1", "日本語") == QStringLiteral("日本語")
            ? quibrel::Language::Japanese
            : quibrel::Language::English;
    const auto add = [&](const char* name, const QString& caption, quibrel::Language language) {
        QAction* const action = languages->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(language == shown);
        group->addAction(action);
        quibrel::ui::onClick(dialogs_, action, this, [this, language] {
            quibrel::ui::saveLanguage(language);
            dialogs_.message(this,
                             language == quibrel::Language::English
                                 ? QStringLiteral("Quibrel will be in English from its next start.")
                                 : QStringLiteral("次に起動したときから日本語で表示します。"),
                             windowTitle(), quibrel::ui::MessageButtons::Ok,
                             quibrel::MessageIcon::Information);
        });
    };
    add("LanguageJapanese1", QCoreApplication::translate("TForm1", "日本語"),
        quibrel::Language::Japanese);
    add("LanguageEnglish1", QStringLiteral("English"), quibrel::Language::English);
}
