// The main of the window benchmarks: one QApplication, offscreen unless a platform is named,
// fonts mapped before any window is built.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "ui/toolkit/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    quibrel::ui::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
