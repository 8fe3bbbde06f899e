// What the views keep: five runs of the largest sweep kept, every sheet shown and painted once,
// then the resident memory of the whole process. Run it on its own
// (--benchmark_filter=KeptRunsResident): other benchmarks before it leave memory behind.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include "bench/support/bench_dialogs.h"
#include "bench/support/resident_memory.h"
#include "ui/main_window/Kq.h"

namespace {

using namespace quibrel;

void KeptRunsResident(benchmark::State& state) {
    bench::BenchDialogs dialogs;
    TForm1 window(dialogs);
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
        {window.Edit12, "1000"}, {window.Edit13, "0.1"},
    };
    for (const auto& [edit, text] : texts) {
        edit->setText(QString::fromLatin1(text));
    }
    QApplication::processEvents();
    const double before = bench::residentMegabytes();
    for (auto _ : state) {
        for (int run = 0; run < 5; ++run) {
            window.Edit5->setText(QStringLiteral("%1e15").arg(run + 1));
            window.Button1->click();
            window.KeepForComparison1->trigger();
        }
        window.Edit5->setText(QStringLiteral("2e15"));
        window.Button1->click();
        state.counters["runsMB"] = bench::residentMegabytes();
        for (int page = 0; page < window.PageControl1->count(); ++page) {
            window.PageControl1->setCurrentIndex(page);
            QApplication::processEvents();
            window.PageControl1->currentWidget()->grab();
            state.counters[QStringLiteral("page%1MB").arg(page).toStdString()] =
                bench::residentMegabytes();
        }
    }
    state.counters["windowMB"] = before;
    state.counters["residentMB"] = bench::residentMegabytes();
}
BENCHMARK(KeptRunsResident)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
