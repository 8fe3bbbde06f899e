// One QApplication for every window test; fonts are mapped before any widget exists.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/toolkit/fonts.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests by running this program, where no display may exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    quibrel::ui::installFontSubstitutions();
    return RUN_ALL_TESTS();
}
