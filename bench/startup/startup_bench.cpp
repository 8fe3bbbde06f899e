// How quickly the program comes up: the main window's constructor alone, and a whole process
// from its start to the main window's first paint.
#include <QApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include "ui/main_window/Kq.h"
#include "ui/toolkit/fonts.h"

namespace {

// Answers nothing: the constructor shows no box.
class SilentDialogs final : public quibrel::ui::Dialogs {
  public:
    quibrel::ui::MessageAnswer message(QWidget*, const QString&, const QString&,
                                       quibrel::ui::MessageButtons, quibrel::MessageIcon) override {
        return quibrel::ui::MessageAnswer::Ok;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
};

void MainWindowConstructor(benchmark::State& state) {
    SilentDialogs dialogs;
    for (auto _ : state) {
        TForm1 window(dialogs);
        benchmark::DoNotOptimize(window.OsFamily);
    }
}
BENCHMARK(MainWindowConstructor)->Unit(benchmark::kMillisecond);

void ProcessStartToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        QProcess probe;
        probe.start(QStringLiteral(QUIBREL_STARTUP_PROBE), {});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
            state.SkipWithError("the start-up probe did not finish cleanly");
            break;
        }
    }
}
BENCHMARK(ProcessStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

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
