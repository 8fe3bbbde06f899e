// One QApplication for every window test; fonts are mapped and Qt's Japanese texts loaded
// before any widget exists, as the program does. The user's settings live in a folder of the
// test's own, so no test reads or writes the real ones.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/qt_translations.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests by running this program, where no display may exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir settings;
    if (!settings.isValid()) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    quibrel::ui::installFontSubstitutions();
    quibrel::ui::installQtTranslations(app);
    return RUN_ALL_TESTS();
}
