// The Run command in the window on the largest sweep a run allows (Si, four dopant rows as in
// default set 4, 10 K to 1000 K by 0.1 K: 9,900 rows), from the click on the Run button until
// the window has painted, for both OS families; and the engine alone on the same sweep, in the
// same process, as the yardstick. With the carrier charts on show, the same click with and
// without five runs kept for comparison, and keeping a run.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include "bench/support/bench_dialogs.h"
#include "bench/support/largest_sweep.h"
#include "engine/run_check.h"
#include "engine/sweep.h"
#include "ui/main_window/Kq.h"

namespace {

using namespace quibrel;

void EngineAlone(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::sweepLargestOnce());
    }
}
BENCHMARK(EngineAlone)->Unit(benchmark::kMillisecond);

// The engine right after Qt has painted, as in a Run: painting may leave the processor's vector
// state dirty, which the engine must not pay for.
void EngineAfterPainting(benchmark::State& state) {
    QImage image(753, 517, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter(&image).drawText(QPointF(20, 20), QStringLiteral("計算中"));
        benchmark::DoNotOptimize(bench::sweepLargestOnce());
    }
}
BENCHMARK(EngineAfterPainting)->Unit(benchmark::kMillisecond);

// The window shown, the family confirmed, the inputs typed in as a user would.
void prepareWindow(TForm1& window, int osFamily) {
    window.show();
    (osFamily == 1 ? window.RadioButton6 : window.RadioButton7)->setChecked(true);
    window.Button5->click();
    for (QCheckBox* const box :
         {window.CheckBox1, window.CheckBox2, window.CheckBox3, window.CheckBox4}) {
        box->setChecked(true);
    }
    const std::pair<QLineEdit*, const char*> texts[] = {
        {window.Edit1, "39"},    {window.Edit5, "2e15"}, {window.Edit2, "100"},
        {window.Edit6, "2e15"},  {window.Edit3, "45"},   {window.Edit7, "1e15"},
        {window.Edit4, "100"},   {window.Edit8, "1e15"}, {window.Edit11, "10"},
        {window.Edit12, "1000"}, {window.Edit13, "0.1"},
    };
    for (const auto& [edit, text] : texts) {
        edit->setText(QString::fromLatin1(text));
    }
    QApplication::processEvents();
}

void RunClickToPaint(benchmark::State& state) {
    bench::BenchDialogs dialogs;
    TForm1 window(dialogs);
    prepareWindow(window, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.Button1->click();
        // Whatever the click left for the window system is painted before the clock stops.
        QApplication::processEvents();
    }
    state.counters["OsFamily"] = static_cast<double>(window.OsFamily());
}
BENCHMARK(RunClickToPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest sweep run once and kept five times, with the carrier charts against T on show.
void keepFiveRuns(TForm1& window) {
    window.Button1->click();
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    QApplication::processEvents();
    for (int i = 0; i < 5; ++i) {
        window.KeepForComparison1->trigger();
    }
    QApplication::processEvents();
}

// Keeping a run with five kept already: the oldest goes, the new one's lines are made, laid out
// and painted on the two charts on show.
void KeepLargestRunOnShow(benchmark::State& state) {
    bench::BenchDialogs dialogs;
    TForm1 window(dialogs);
    prepareWindow(window, 2);
    keepFiveRuns(window);
    for (auto _ : state) {
        window.KeepForComparison1->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(KeepLargestRunOnShow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Run click on the carrier sheet, with and without five kept runs of the largest sweep on
// its charts: what keeping costs every later run.
void RunClickToPaintOnCarrierCharts(benchmark::State& state) {
    bench::BenchDialogs dialogs;
    TForm1 window(dialogs);
    prepareWindow(window, 2);
    if (state.range(0) == 0) {
        window.PageControl1->setCurrentWidget(window.TabSheet2);
        QApplication::processEvents();
    } else {
        keepFiveRuns(window);
    }
    for (auto _ : state) {
        window.Button1->click();
        QApplication::processEvents();
    }
    state.counters["KeptRuns"] = state.range(0) == 0 ? 0.0 : 5.0;
}
BENCHMARK(RunClickToPaintOnCarrierCharts)
    ->Arg(0)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
