// The live panel: one slider step, from the move to the painted carrier charts, on the default
// sweep (Si, four dopant rows as in default set 4, 10 K to 1000 K by 1 K: 991 rows), with and
// without five kept runs of it; and the resident memory over a thousand steps.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include "bench/support/bench_dialogs.h"
#include "bench/support/resident_memory.h"
#include "ui/live/live_panel.h"
#include "ui/live/live_scale.h"
#include "ui/main_window/Kq.h"

namespace {

using namespace quibrel;

// The window after a Run of the default sweep, the carrier charts on show, `kept` runs of the
// same sweep at other donor densities kept, the live panel up and its ND1 slider pressed.
QSlider* prepareLiveWindow(TForm1& window, int kept) {
    window.show();
    window.RadioButton7->setChecked(true);
    window.Button5->click();
    for (QCheckBox* const box :
         {window.CheckBox1, window.CheckBox2, window.CheckBox3, window.CheckBox4}) {
        box->setChecked(true);
    }
    const std::pair<QLineEdit*, const char*> texts[] = {
        {window.Edit1, "39"},    {window.Edit5, "2e15"}, {window.Edit2, "100"},
        {window.Edit6, "2e15"},  {window.Edit3, "45"},   {window.Edit7, "1e15"},
        {window.Edit4, "100"},   {window.Edit8, "1e15"}, {window.Edit11, "10"},
        {window.Edit12, "1000"}, {window.Edit13, "1"},
    };
    for (const auto& [edit, text] : texts) {
        edit->setText(QString::fromLatin1(text));
    }
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    for (int run = 0; run < kept; ++run) {
        window.Edit5->setText(QStringLiteral("%1e15").arg(run + 3));
        window.Button1->click();
        window.KeepForComparison1->trigger();
    }
    window.Edit5->setText(QStringLiteral("2e15"));
    window.Button1->click();
    window.Live1->trigger();
    QApplication::processEvents();
    auto* const slider = window.LivePanel1->findChild<QSlider*>(QStringLiteral("LiveDensity1"));
    slider->setSliderDown(true);
    return slider;
}

// Positions from 1E13 to 1E19 and back, one step at a time, as a drag goes.
int nextPosition(int step) {
    const int from = ui::densityPosition("1E13");
    const int span = ui::densityPosition("1E19") - from;
    const int phase = step % (2 * span);
    return from + (phase < span ? phase : 2 * span - phase);
}

void LiveStepToPaint(benchmark::State& state) {
    bench::BenchDialogs dialogs;
    TForm1 window(dialogs);
    QSlider* const slider = prepareLiveWindow(window, static_cast<int>(state.range(0)));
    int step = 1;
    for (auto _ : state) {
        slider->setValue(nextPosition(step++));
        // The sweep the move asked for, then the paint it caused.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    state.counters["KeptRuns"] = static_cast<double>(state.range(0));
    state.counters["sweeps"] = static_cast<double>(window.LivePanel1->sweepsMade());
}
BENCHMARK(LiveStepToPaint)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A thousand slider steps with five runs kept: what the process holds after the first hundred
// and after the thousandth.
void LiveStepsResident(benchmark::State& state) {
    bench::BenchDialogs dialogs;
    TForm1 window(dialogs);
    QSlider* const slider = prepareLiveWindow(window, 5);
    double warmed = 0;
    for (auto _ : state) {
        for (int step = 1; step <= 1000; ++step) {
            slider->setValue(nextPosition(step));
            QApplication::processEvents();
            QApplication::processEvents();
            if (step == 100) {
                warmed = bench::residentMegabytes();
            }
        }
    }
    state.counters["after100MB"] = warmed;
    state.counters["after1000MB"] = bench::residentMegabytes();
}
BENCHMARK(LiveStepsResident)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
