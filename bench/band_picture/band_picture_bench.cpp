// Choosing a temperature on the energy-band sheet of the largest sweep a run allows (Si, four
// dopant rows, 10 K to 1000 K by 0.1 K: 9,900 rows), from the choice until the sheet has
// painted; and the picture's numbers alone. A choice must redraw well within a frame (16 ms).
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "analysis/band_picture.h"
#include "bench/support/bench_dialogs.h"
#include "bench/support/largest_sweep.h"
#include "tests/support/sweep_rows.h"
#include "ui/main_window/Kq.h"

namespace {

using namespace quibrel;

// Jumps through the sweep rather than stepping, so no two choices draw alike.
constexpr int kJump = 997;

// The window shown on the band sheet with the largest sweep replayed from its file.
void showLargestSweep(TForm1& window) {
    window.show();
    window.RadioButton7->setChecked(true);
    window.Button5->click();
    window.openFile(std::filesystem::path(QUIBREL_LARGEST_SWEEP_FILE));
    window.PageControl1->setCurrentWidget(window.BandPictureSheet);
    QApplication::processEvents();
}

void ChooseAndPaint(benchmark::State& state) {
    bench::BenchDialogs dialogs;
    TForm1 window(dialogs);
    showLargestSweep(window);
    auto* const slider = window.findChild<QSlider*>(QStringLiteral("BandTemperatureSlider"));
    const int rows = slider->maximum() + 1;
    int row = 0;
    for (auto _ : state) {
        row = (row + kJump) % rows;
        slider->setValue(row);
        // The picture, its caption, the slider and the spin box painted before the clock stops.
        QApplication::processEvents();
    }
    state.counters["Rows"] = rows;
}
BENCHMARK(ChooseAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// The picture's own paint, the share of a choice that grows with what it draws.
void PaintPictureOnly(benchmark::State& state) {
    bench::BenchDialogs dialogs;
    TForm1 window(dialogs);
    showLargestSweep(window);
    auto* const picture = window.findChild<QWidget*>(QStringLiteral("BandPicture"));
    for (auto _ : state) {
        picture->repaint();
    }
}
BENCHMARK(PaintPictureOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void NumbersAlone(benchmark::State& state) {
    const RunParameters parameters = bench::largestSweep();
    const MaterialConstants silicon = materialConstantsFor(kSilicon);
    const std::vector<ResultRow> rows = testing::sweepRows(parameters, silicon);
    const EnergyRange range = bandPictureRange(rows, parameters);
    std::size_t row = 0;
    for (auto _ : state) {
        row = (row + kJump) % rows.size();
        benchmark::DoNotOptimize(
            bandPicture(rows[row], {parameters, {silicon, Statistics::Boltzmann}}, range, 600));
    }
}
BENCHMARK(NumbersAlone)->Unit(benchmark::kMicrosecond);

} // namespace
