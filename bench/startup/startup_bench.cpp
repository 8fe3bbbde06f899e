// How quickly the program comes up: the main window's constructor alone, and a whole process
// from its start to the main window's first paint.
#include <QApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include "bench/support/bench_dialogs.h"
#include "ui/main_window/Kq.h"

namespace {

void MainWindowConstructor(benchmark::State& state) {
    quibrel::bench::BenchDialogs dialogs;
    for (auto _ : state) {
        TForm1 window(dialogs);
        benchmark::DoNotOptimize(window.OsFamily());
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
