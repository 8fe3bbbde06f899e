// One QApplication for every window test; fonts are mapped before any widget exists.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/fonts.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    quibrel::ui::installFontSubstitutions();
    return RUN_ALL_TESTS();
}
