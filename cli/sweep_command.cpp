#include "sweep_command.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "analysis/analysis_json.h"
#include "analysis/transport_analysis.h"
#include "commands/input_values.h"
#include "commands/load_command.h"
#include "commands/run_command.h"
#include "files/decimal_chars.h"
#include "files/escaped_text.h"
#include "results/analysis_texts.h"
#include "results/csv_text.h"
#include "results/degeneracy_texts.h"
#include "results/heavy_doping_texts.h"
#include "results/log_text.h"
#include "results/run_messages.h"
#include "results/transport_csv_text.h"

namespace quibrel {

namespace {

// The thresholds stand as placeholders, filled from the analysis by usage().
constexpr std::string_view kUsageTemplate =
    R"(Usage: quibrel-sweep [--csv | --analysis | --transport] [--hall-factor=X]
                     [--statistics=boltzmann|fermi-dirac] FILE.np
       quibrel-sweep --help

Computes the temperature sweep saved in the parameter file FILE.np exactly as the
Quibrel window does after opening it, and prints the results to standard output
(UTF-8, LF line ends).

  (default)   the results log: the header line, then one line per temperature,
              byte for byte as the window's log shows them
  --csv       CSV instead: the header T_K,Eg_eV,EF_eV,n_cm3,p_cm3, then one row per
              temperature with shortest round-trip numbers, so no digit is lost
  --analysis  the teaching analysis of the sweep as JSON instead (see below), as
              the window's sheet 解析 shows it
  --transport what a lab measures instead, as CSV (see "The transport" below):
              the header T_K,n_cm3,p_cm3,mu_n_cm2_per_Vs,mu_p_cm2_per_Vs,
              sigma_S_per_cm,rho_Ohm_cm,R_H_cm3_per_C,mu_H_cm2_per_Vs, then one
              row per temperature with shortest round-trip numbers (n and p the
              same numbers as --csv prints)
  --hall-factor=X
              the Hall factor r_H > 0 of --transport and --analysis; default 1
  --statistics=boltzmann|fermi-dirac
              the band statistics. boltzmann: n = Nc exp((EF-Eg)/kT), the window's
              model, right while the Fermi level stays a few kT inside the gap.
              fermi-dirac: n = Nc F1/2((EF-Eg)/kT), right for degenerate
              carriers too; the Fermi level is solved to double precision and may
              lie inside a band, and the log header ends with a mark saying so
              (the CSV form is the same in both). It sets the statistics right,
              not the model: see heavy doping below. Default: the file's own
              choice, its 13th line "statistics=fermi-dirac" as a Fermi-Dirac
              run in the window saves it, else boltzmann.
  --help      this text

The file's values go through the same text round trip as the window's edits. A
material code other than 1 (Si), 2 (Ge) or 3 (GaAs) computes with Si. The run is
refused, as in the window, when the temperatures fail the checks (start and end
not negative, end not below start, start at least 10 K, end at most 1000 K, step
at least 0.1 K) or when NA1 equals ND1 (intrinsic case). When an exponential
overflows, "exp: OVERFLOW error" is printed once on standard error and the
computation goes on with +infinity. When a Boltzmann run's Fermi level comes
within 3 kT of a band edge, where Boltzmann statistics overstate the carrier
density, a warning naming the band and each span of temperatures is printed on
standard error; the results and the exit status are those of any run.

Heavy doping. The model has isolated donor and acceptor levels only: no impurity
band, no band-gap narrowing, no metal-insulator transition, under either
statistics. When the donors (ND1 + ND2) or the acceptors (NA1 + NA2) exceed the
host's Mott density, where real crystals turn metallic, a note saying so is
printed on standard error, whatever the statistics; the results and the exit
status are unchanged. The densities [cm^-3], donors / acceptors: Si 3.7E18 /
4.1E18 (measured, Si:P and Si:B), Ge 1E17 / 1.9E17, GaAs 1E16 / 1E18 (Mott's
criterion n_c^(1/3) a* = 0.26 with the hydrogenic radius of the shallowest
dopant; Ge:Ga measured).

The analysis. Nnet = |ND1 + ND2 - NA1 - NA2| [cm^-3]; the type is n when the
donor sum is larger, else p; m is the majority density (n or p), Ncomp the sum
of the other kind, ni = sqrt(n p). Each temperature is, tested in this order:
intrinsic when ni >= Nnet; freeze-out when m < {freezeOutBelow} Nnet; extrinsic when
m <= {extrinsicUpTo} Nnet; otherwise transition. Regimes are runs of consecutive rows.
Fits are least squares of ln y against 1/T over at least {minimumFitRows} rows, one level of
the majority kind at a time. The compensation ionises the shallowest levels
first, so each level has its own Ncomp, Nnet and B: with C the densities of
the level and the shallower ones, Nnet = C - Ncomp, and the level's Ncomp is
N - Nnet and its B (the plateau the shallower levels leave below it) Nnet - N,
whichever is positive. No fit takes rows with m below {fitFloor} cm^-3 (the solver
balances charge to 100 cm^-3), rows where the majority band is degenerate
(eta > -3, in either statistics), or rows where the other levels away from the
state the fit assumes (shallower ones ionised, deeper ones neutral), the
compensating dopants not ionised and the minority carriers together exceed {otherChargesPercent} %
of what it reads. No fit reads a level deeper than the gap Eg(0).
  freeze-out              freeze-out rows with {freezeOutFitAbove} Ncomp <= m <= {freezeOutFitUpTo} Nnet
                          (B = 0); y = m T^(-3/4); estimate 2 k|slope|
  freeze-out-compensated  freeze-out rows with m <= {compensatedFitUpTo} Ncomp and m <= {compensatedFitUpTo} Nnet
                          (Ncomp > 0); y = m T^(-3/2); estimate k|slope|
  freeze-out-over-plateau a deeper level ionising above the plateau B (B > 0):
                          rows with B < m < Nnet; y = m (m - B)/(Nnet - m)
                          T^(-3/2); estimate k|slope|
  freeze-out-between-levels
                          the Fermi level pinned between a shallower level the
                          compensation empties and a deeper full one: the
                          shallower one's neutral and the deeper one's ionised
                          density at most {betweenLevelsUpTo} of their densities, m and
                          |m - Nnet| at most {betweenLevelsUpTo} of both; y = m T^(-3/2);
                          estimate k|slope|, the mean of the two levels
  intrinsic               intrinsic rows; y = ni T^(-3/2); estimate 2 k|slope|,
                          the gap extrapolated linearly to 0 K, not Eg(0)
It prints one object:
  {"type": "n" or "p", "net_doping_cm3": Nnet,
   "statistics": "boltzmann" or "fermi-dirac",
   "regimes": [{"name": "freeze-out", "extrinsic", "transition" or "intrinsic",
                "from_K": first T, "to_K": last T}, ...],
   "degenerate": [{"band": "conduction" or "valence", "from_K": first T,
                   "to_K": last T}, ...],
   "fits": [{"name": one of the five above, "from_K", "to_K", "points",
             "slope_energy_eV", "estimate_eV", "estimates", "input_eV",
             "degenerate_rows_left_out"}, ...],
   "transport": {"sign_change_K": [...], "conductivity_gap_eV": x,
                 "hall_plateau_cm3": y}}
"degenerate" lists every run of consecutive rows where a band's Fermi level lies
within 3 kT of its edge or inside the band, the conduction band's first.
"estimates" names the input row a fit reads (dEd1, dEd2, dEa1, dEa2; the first
of two rows at the same depth), "Eg" for the intrinsic fit, null between levels;
"input_eV" is that input in eV, for "Eg" the least-squares slope of Eg(T)/T
against 1/T over the fitted rows: the gap's straight line extrapolated to 0 K,
which a Boltzmann fit reads to rounding, so the difference shows only what the
statistics add; null otherwise. "degenerate_rows_left_out" counts the rows that
qualified but lay where the majority band was degenerate. Numbers are shortest
round-trip forms; a fit missing from "fits" had fewer than 5 usable rows.
"transport" holds what a lab derives from the transport (see below):
"sign_change_K" the temperatures where R_H changes sign, interpolated linearly
between rows; "conductivity_gap_eV" 2k|slope| of ln sigma against 1/T over the
intrinsic rows (at least 5, else null): since sigma ~ T^(3/2 - theta)
exp(-Eg/2kT) when mu ~ T^-theta, it reads the gap extrapolated to 0 K low by
about (theta - 3/2) 2kT; "hall_plateau_cm3" the geometric mean of 1/(q|R_H|)
over the extrinsic rows, Nnet/r_H when the majority carries the current (null
without extrinsic rows).

The transport. The mobility of each carrier adds three scattering mechanisms
by Matthiessen's rule, 1/mu = 1/mu_L + 1/mu_I + 1/mu_N [cm^2/V s]:
  lattice            mu_L = mu_L300 (T/300 K)^-theta; Si 1448 and 479, theta
                     2.42 and 2.20 (Jacoboni et al. 1977); Ge 3900 and 1900,
                     theta 1.66 and 2.33 (Prince 1953, Morin and Maita 1954);
                     GaAs 9400 and 491.5, theta 2.1 and 2.2 (Sotoodeh et al.
                     2000), electrons and holes
  ionised impurity   off the run's own ND+ + NA- at each temperature: the
                     larger of Brooks-Herring (screened by the run's n + p) and
                     Conwell-Weisskopf, times one factor per crystal and carrier
                     fitted so that at 300 K the majority mobility lies within
                     20 % of Masetti et al. 1983 (Si), Sotoodeh et al. 2000
                     (GaAs) and Hilsum 1974 with the values above (Ge) from
                     1e14 to 1e17 cm^-3
  neutral impurity   off the dopants left neutral (Erginsoy 1950)
with the conductivity masses and dielectric constants of Sze and Ng (3rd ed.).
Then sigma = q (n mu_n + p mu_p), rho = 1/sigma, the Hall coefficient of both
carriers R_H = r_H (p mu_p^2 - n mu_n^2) / (q (n mu_n + p mu_p)^2) and the Hall
mobility mu_H = |R_H| sigma; q = 1.602e-19 C. A temperature without carriers
prints inf and nan where the values are.

Exit status: 0 success; 1 unreadable file, bad value or refused run (the message
is printed on standard error); 2 wrong usage.
)";

std::string usage() {
    return withAnalysisThresholds(kUsageTemplate);
}

enum class OutputForm { Log, Csv, Analysis, Transport };

constexpr std::string_view kStatisticsOption = "--statistics=";
constexpr std::string_view kHallFactorOption = "--hall-factor=";

// The value of --hall-factor=: a decimal number above 0 and finite; nothing otherwise.
std::optional<double> hallFactorNamed(std::string_view text) {
    double value = 0;
    const auto [end, error] = parseChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        !(value > 0.0)) {
        return std::nullopt;
    }
    return value;
}

// The value of --statistics=; nothing for a value it does not know.
std::optional<Statistics> statisticsNamed(std::string_view name) {
    if (name == "boltzmann") {
        return Statistics::Boltzmann;
    }
    if (name == "fermi-dirac") {
        return Statistics::FermiDirac;
    }
    return std::nullopt;
}

// Prints each row as it is solved; rows are never held. The window's views have no place
// here: the log (or CSV, or the analysis) goes to `out`, the run's messages to `err`.
class PrintingSink final : public ResultsSink {
  public:
    PrintingSink(OutputForm form, TransportOptions transport, std::ostream& out, std::ostream& err)
        : form_(form), transport_(transport), out_(out), err_(err) {}

    void prepareResults() override {}
    void showRunMessage(RunCheck check) override {
        err_ << "quibrel-sweep: " << runCheckMessage(check).text << '\n';
    }
    void showIntrinsicCarrier() override {}
    void showWorkingStatus(std::string_view) override {}
    void fillParameterRecord(const RunSettings&) override {}
    void writeResultHeaders(const RunSettings& settings) override {
        if (form_ == OutputForm::Csv) {
            out_ << csvHeaderLine() << '\n';
        } else if (form_ == OutputForm::Log) {
            out_ << logHeaderText(settings.model.statistics) << '\n';
        }
    }
    void setProgressMaximum(int) override {}
    void showProgress(int) override {}
    void showResultRow(int, const ResultRow& row, const RunParameters&) override {
        if (form_ == OutputForm::Log) {
            out_ << logLineText(row) << '\n';
            return;
        }
        if (form_ == OutputForm::Csv) {
            out_ << csvLineText(row) << '\n';
        }
    }
    void reportExpOverflow() override { err_ << kExpOverflowText << '\n'; }
    void warnDegenerate(const DegeneracyReport& report) override {
        err_ << "quibrel-sweep: " << degeneracyWarningText(report, kCommandDegeneracyRemedy)
             << '\n';
    }
    void warnHeavyDoping(const HeavyDoping& doping) override {
        err_ << "quibrel-sweep: " << heavyDopingWarningText(doping) << '\n';
    }
    void showFinishedSweep(const FinishedSweep& sweep) override {
        if (form_ == OutputForm::Analysis) {
            const std::vector<TransportRow> rows =
                transportRows(sweep.rows, sweep.settings, transport_);
            out_ << analysisJsonWithTransport(
                sweep.analysis, sweep.settings.model.statistics,
                analyseTransport(rows, sweep.analysis, sweep.settings));
        } else if (form_ == OutputForm::Transport) {
            out_ << transportCsvText(transportRows(sweep.rows, sweep.settings, transport_));
        }
    }
    void finishResults(std::string_view) override {}

  private:
    OutputForm form_;
    TransportOptions transport_;
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace

int runSweepCommand(std::span<const std::string_view> arguments, std::ostream& out,
                    std::ostream& err) {
    bool csv = false;
    bool analysis = false;
    bool transport = false;
    std::optional<double> hallFactor;
    std::optional<Statistics> statistics;
    std::string_view file;
    bool filesOnly = false;
    int fileCount = 0;
    for (const std::string_view argument : arguments) {
        if (!filesOnly && argument == "--help") {
            out << usage();
            return kExitOk;
        }
        if (!filesOnly && argument == "--csv") {
            csv = true;
        } else if (!filesOnly && argument == "--analysis") {
            analysis = true;
        } else if (!filesOnly && argument == "--transport") {
            transport = true;
        } else if (!filesOnly && argument.starts_with(kHallFactorOption)) {
            hallFactor = hallFactorNamed(argument.substr(kHallFactorOption.size()));
            if (!hallFactor) {
                err << "quibrel-sweep: the Hall factor must be a number above 0: "
                    << escapedText(argument) << "\n"
                    << usage();
                return kExitUsage;
            }
        } else if (!filesOnly && argument.starts_with(kStatisticsOption)) {
            statistics = statisticsNamed(argument.substr(kStatisticsOption.size()));
            if (!statistics) {
                err << "quibrel-sweep: unknown statistics " << escapedText(argument) << "\n"
                    << usage();
                return kExitUsage;
            }
        } else if (!filesOnly && argument == "--") {
            filesOnly = true;
        } else if (!filesOnly && argument.size() > 1 && argument.front() == '-') {
            err << "quibrel-sweep: unknown option " << escapedText(argument) << "\n" << usage();
            return kExitUsage;
        } else {
            file = argument;
            ++fileCount;
        }
    }
    if (int(csv) + int(analysis) + int(transport) > 1) {
        err << "quibrel-sweep: give only one of --csv, --analysis and --transport\n" << usage();
        return kExitUsage;
    }
    if (hallFactor && !transport && !analysis) {
        err << "quibrel-sweep: --hall-factor goes with --transport or --analysis\n" << usage();
        return kExitUsage;
    }
    const OutputForm form = csv         ? OutputForm::Csv
                            : analysis  ? OutputForm::Analysis
                            : transport ? OutputForm::Transport
                                        : OutputForm::Log;
    if (fileCount != 1) {
        err << "quibrel-sweep: expected exactly one parameter file\n" << usage();
        return kExitUsage;
    }

    try {
        // The file goes into the inputs as the window's Open puts it into its controls; a
        // material code other than 1 to 3 keeps the sample on show at start-up, Si.
        InputValues inputs;
        loadParameterFile(std::filesystem::path(file), inputs);
        if (statistics) {
            inputs.setStatistics(*statistics);
        }
        PrintingSink sink(form, {hallFactor.value_or(1.0)}, out, err);
        if (runCommand(RunMode::Replay, inputs.runInputs(), sink) != RunCheck::Passed) {
            return kExitError;
        }
        out.flush();
        if (!out) {
            err << "quibrel-sweep: cannot write the results\n";
            return kExitError;
        }
        return kExitOk;
    } catch (const std::exception& error) {
        err << "quibrel-sweep: " << error.what() << '\n';
        return kExitError;
    }
}

} // namespace quibrel
