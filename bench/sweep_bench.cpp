// The largest sweep a run allows (Si, four dopant rows, 10 K to 1000 K by 0.1 K), against
// the bare cost of the exponentials it evaluates: the solver's own overhead is the gap.
#include <cmath>
#include <sstream>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "analysis/sweep_analysis.h"
#include "analysis/transport_analysis.h"
#include "bench/support/largest_sweep.h"
#include "cli/sweep_command.h"
#include "engine/fermi_dirac_solver.h"
#include "engine/fermi_solver.h"
#include "engine/run_check.h"
#include "engine/sweep.h"
#include "results/log_text.h"
#include "tests/support/sweep_rows.h"
#include "transport/transport_rows.h"

namespace {

using namespace quibrel;
using bench::largestSweep;

// Six exponentials per pass, two more for the final n and p.
long long exponentialsOfLargestSweep() {
    const RunParameters p = largestSweep();
    const DopantSet dopants = toDopantSet(p);
    const MaterialConstants si = materialConstantsFor(kSilicon);
    long long count = 0;
    for (double t = p.tStart; t <= p.tEnd; t = p.tStep + t) {
        count += solveTemperature(si, dopants, t).passes * 6LL + 2;
    }
    return count;
}

void SweepEngine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::sweepLargestOnce());
    }
    state.counters["exps"] = static_cast<double>(exponentialsOfLargestSweep());
}
BENCHMARK(SweepEngine)->Unit(benchmark::kMillisecond);

// The same sweep with Fermi-Dirac bands, solved to double precision: the goal is within three
// times SweepEngine. `evaluations` counts the charge balances computed (each two F_1/2, four
// exponentials and one or two logarithms).
void SweepEngineFermiDirac(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::sweepLargestOnce(Statistics::FermiDirac));
    }
    const RunParameters p = largestSweep();
    const DopantSet dopants = toDopantSet(p);
    const MaterialConstants si = materialConstantsFor(kSilicon);
    long long evaluations = 0;
    for (double t = p.tStart; t <= p.tEnd; t = p.tStep + t) {
        evaluations += solveTemperatureFermiDirac(si, dopants, t).passes;
    }
    state.counters["evaluations"] = static_cast<double>(evaluations);
}
BENCHMARK(SweepEngineFermiDirac)->Unit(benchmark::kMillisecond);

// The largest sweep with one dopant row: Si, a 39 meV donor at 1E16, 10 K to 1000 K by 0.1 K,
// the three other rows at density 0. `exps` counts the exponentials of six per pass.
void SweepEngineOneDonor(benchmark::State& state) {
    RunParameters p = largestSweep();
    p.nd1 = 1e16;
    p.dEd2 = 0;
    p.nd2 = 0;
    p.dEa1 = 0;
    p.na1 = 0;
    p.dEa2 = 0;
    p.na2 = 0;
    const RunSettings settings{p, {materialConstantsFor(kSilicon), Statistics::Boltzmann}};
    for (auto _ : state) {
        bench::NullObserver observer;
        runSweep(settings, observer);
        benchmark::DoNotOptimize(observer.sink);
    }
    const DopantSet dopants = toDopantSet(p);
    long long count = 0;
    for (double t = p.tStart; t <= p.tEnd; t = p.tStep + t) {
        count += solveTemperature(settings.model.constants, dopants, t).passes * 6LL + 2;
    }
    state.counters["exps"] = static_cast<double>(count);
}
BENCHMARK(SweepEngineOneDonor)->Unit(benchmark::kMillisecond);

void BareExponentials(benchmark::State& state) {
    const long long count = exponentialsOfLargestSweep();
    // Arguments where the sweep's fall (over 95 % of them lie between -35 and 12), scrambled so
    // nothing folds or predicts.
    std::vector<double> arguments(4096);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        arguments[i] = -35.0 + 47.0 * static_cast<double>((i * 2654435761u) % 4096) / 4096.0;
    }
    for (auto _ : state) {
        double sum = 0;
        for (long long i = 0; i < count; ++i) {
            sum += std::exp(arguments[static_cast<std::size_t>(i) & 4095u]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["exps"] = static_cast<double>(count);
}
BENCHMARK(BareExponentials)->Unit(benchmark::kMillisecond);

// The log lines alone, for the rows of the largest sweep: what the text output adds to the
// engine, without the run-to-run noise of timing both together.
void LogLinesOfLargestSweep(benchmark::State& state) {
    const std::vector<ResultRow> rows =
        testing::sweepRows(largestSweep(), materialConstantsFor(kSilicon));
    for (auto _ : state) {
        std::ostringstream out;
        out << logHeaderText() << '\n';
        for (const ResultRow& row : rows) {
            out << logLineText(row) << '\n';
        }
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["lines"] = static_cast<double>(rows.size());
}
BENCHMARK(LogLinesOfLargestSweep)->Unit(benchmark::kMillisecond);

// The teaching analysis of the largest sweep's rows: regimes and three fits, computed once per
// completed run. It must stay well under a tenth of SweepEngine.
void AnalysisOfLargestSweep(benchmark::State& state) {
    const RunParameters parameters = largestSweep();
    const MaterialConstants si = materialConstantsFor(kSilicon);
    const std::vector<ResultRow> rows = testing::sweepRows(parameters, si);
    for (auto _ : state) {
        const SweepAnalysis analysis =
            analyseSweep(rows, {parameters, {si, Statistics::Boltzmann}});
        benchmark::DoNotOptimize(analysis.fits.size());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(AnalysisOfLargestSweep)->Unit(benchmark::kMillisecond);

// The JSON of --analysis for the largest sweep (its analysis and transport made once): what
// writing the document adds to AnalysisOfLargestSweep.
void AnalysisJsonOfLargestSweep(benchmark::State& state) {
    const RunSettings settings{largestSweep(),
                               {materialConstantsFor(kSilicon), Statistics::Boltzmann}};
    const std::vector<ResultRow> rows = testing::sweepRows(settings);
    const SweepAnalysis analysis = analyseSweep(rows, settings);
    const TransportAnalysis transport =
        analyseTransport(transportRows(rows, settings, {}), analysis, settings);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            analysisJsonWithTransport(analysis, Statistics::Boltzmann, transport).size());
    }
    state.counters["fits"] = static_cast<double>(analysis.fits.size());
}
BENCHMARK(AnalysisJsonOfLargestSweep)->Unit(benchmark::kMicrosecond);

// Mobilities, conductivity and Hall values of the largest sweep's rows, made once per finished
// run: the goal is under a tenth of SweepEngine.
void TransportOfLargestSweep(benchmark::State& state) {
    const RunSettings settings{largestSweep(),
                               {materialConstantsFor(kSilicon), Statistics::Boltzmann}};
    const std::vector<ResultRow> rows = testing::sweepRows(settings);
    for (auto _ : state) {
        const std::vector<TransportRow> transport = transportRows(rows, settings, {});
        benchmark::DoNotOptimize(transport.back().conduction.hallCoefficient);
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(TransportOfLargestSweep)->Unit(benchmark::kMillisecond);

void SweepCommandLog(benchmark::State& state) {
    const std::string_view arguments[] = {QUIBREL_LARGEST_SWEEP_FILE};
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(runSweepCommand(arguments, out, err));
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(SweepCommandLog)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
