// The batch command, through runSweepCommand only, on bounded sweeps: the input's first byte
// picks the options (CSV, the analysis or the transport with or without a Hall factor, the
// Fermi-Dirac statistics, "--") and the rest is the parameter file. It must never throw, exit
// with 0 or 1, print only safe text, and print one row per temperature, or with --analysis one
// JSON object with the documented fields.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/sweep_command.h"
#include "files/number_format.h"
#include "files/parameter_file.h"
#include "fuzz_checks.h"
#include "json_value.h"
#include "scratch_file.h"

namespace {

using quibrel::fuzz::require;

// Sweeps longer than this are skipped: the time goes to the reading, the checks and the
// edges of the temperature range rather than to solving thousands of rows.
constexpr double kMostSteps = 40;
// The analysis needs its sweeps long: 10 K to 1000 K by 1 K, the finest the window offers over
// the whole range, gives every kind of fit its five rows. About 1000 rows bound an input's cost.
constexpr double kMostAnalysisSteps = 1000;
// The header, the rows of 40 steps, and one more where the accumulated temperature falls short.
constexpr std::size_t kMostLines = 43;

// The sweep's length as the file gives it, or 0 when the temperatures do not read as numbers.
double stepsIn(const std::string& file) {
    std::istringstream in(file);
    quibrel::ParameterLineReader reader(in);
    try {
        const double start = quibrel::ParseNumber(reader.next());
        const double end = quibrel::ParseNumber(reader.next());
        const double step = quibrel::ParseNumber(reader.next());
        return (end - start) / step;
    } catch (const std::exception&) {
        return 0;
    }
}

using quibrel::fuzz::JsonValue;
using Kind = JsonValue::Kind;

bool oneOf(const JsonValue* v, std::initializer_list<std::string_view> names) {
    if (v == nullptr || !v->is(Kind::String)) {
        return false;
    }
    for (const std::string_view name : names) {
        if (v->text == name) {
            return true;
        }
    }
    return false;
}

bool isCount(const JsonValue* v) {
    return v != nullptr && v->is(Kind::Number) && v->number >= 0 &&
           v->number == static_cast<double>(static_cast<long long>(v->number));
}

// An object with exactly these members, in this order.
void requireMembers(const JsonValue& v, std::initializer_list<std::string_view> keys,
                    std::string_view what, const std::string& json) {
    require(v.is(Kind::Object) && v.keys.size() == keys.size(), what, json);
    std::size_t i = 0;
    for (const std::string_view key : keys) {
        require(v.keys[i++] == key, what, json);
    }
}

// A run of temperatures [K]: finite numbers, the first not above the last.
void requireSpan(const JsonValue& v, const std::string& json) {
    const JsonValue* const from = v.member("from_K");
    const JsonValue* const to = v.member("to_K");
    require(from->is(Kind::Number) && to->is(Kind::Number) && from->number <= to->number,
            "a span from its first temperature to its last", json);
}

// The analysis as --help documents it.
void checkAnalysis(const std::string& json, bool fermiDirac, double steps) {
    const std::optional<JsonValue> root = quibrel::fuzz::JsonReader::read(json);
    require(root.has_value(), "the analysis is JSON with finite numbers", json);
    requireMembers(
        *root,
        {"type", "net_doping_cm3", "statistics", "regimes", "degenerate", "fits", "transport"},
        "the analysis's members", json);
    const bool nType = root->member("type")->is(Kind::String) && root->member("type")->text == "n";
    require(oneOf(root->member("type"), {"n", "p"}), "the type", json);
    const JsonValue* const net = root->member("net_doping_cm3");
    require(net->is(Kind::Number) && net->number >= 0, "the net doping", json);
    require(oneOf(root->member("statistics"), {"boltzmann", "fermi-dirac"}), "the statistics",
            json);
    require(!fermiDirac || root->member("statistics")->text == "fermi-dirac",
            "the statistics asked for", json);

    const JsonValue* const regimes = root->member("regimes");
    require(regimes->is(Kind::Array) && !regimes->items.empty(), "regimes", json);
    const JsonValue* previous = nullptr;
    for (const JsonValue& regime : regimes->items) {
        requireMembers(regime, {"name", "from_K", "to_K"}, "a regime's members", json);
        require(
            oneOf(regime.member("name"), {"freeze-out", "extrinsic", "transition", "intrinsic"}),
            "a regime's name", json);
        requireSpan(regime, json);
        if (previous != nullptr) {
            require(regime.member("from_K")->number > previous->member("to_K")->number &&
                        regime.member("name")->text != previous->member("name")->text,
                    "regimes follow one another, each a different one", json);
        }
        previous = &regime;
    }
    const double firstK = regimes->items.front().member("from_K")->number;
    const double lastK = regimes->items.back().member("to_K")->number;

    const JsonValue* const degenerate = root->member("degenerate");
    require(degenerate->is(Kind::Array), "degenerate runs", json);
    previous = nullptr;
    for (const JsonValue& run : degenerate->items) {
        requireMembers(run, {"band", "from_K", "to_K"}, "a degenerate run's members", json);
        require(oneOf(run.member("band"), {"conduction", "valence"}), "a band", json);
        requireSpan(run, json);
        require(run.member("from_K")->number >= firstK && run.member("to_K")->number <= lastK,
                "a degenerate run within the sweep", json);
        if (previous != nullptr) {
            const bool sameBand = run.member("band")->text == previous->member("band")->text;
            require(sameBand ? run.member("from_K")->number > previous->member("to_K")->number
                             : run.member("band")->text == "valence",
                    "runs in order, the conduction band's first, apart from one another", json);
        }
        previous = &run;
    }

    const JsonValue* const fits = root->member("fits");
    require(fits->is(Kind::Array), "fits", json);
    for (const JsonValue& fit : fits->items) {
        requireMembers(fit,
                       {"name", "from_K", "to_K", "points", "slope_energy_eV", "estimate_eV",
                        "estimates", "input_eV", "degenerate_rows_left_out"},
                       "a fit's members", json);
        const JsonValue* const name = fit.member("name");
        require(oneOf(name, {"freeze-out", "freeze-out-compensated", "freeze-out-over-plateau",
                             "freeze-out-between-levels", "intrinsic"}),
                "a fit's name", json);
        requireSpan(fit, json);
        require(fit.member("from_K")->number >= firstK && fit.member("to_K")->number <= lastK,
                "a fit within the sweep", json);
        const JsonValue* const points = fit.member("points");
        require(isCount(points) && points->number >= 5 && points->number <= steps + 2,
                "at least 5 points, no more than the rows", json);
        const JsonValue* const slope = fit.member("slope_energy_eV");
        const JsonValue* const estimate = fit.member("estimate_eV");
        require(slope->is(Kind::Number) && slope->number >= 0 && estimate->is(Kind::Number),
                "energies", json);
        const bool halfSlope = name->text == "freeze-out" || name->text == "intrinsic";
        require(estimate->number == (halfSlope ? 2.0 : 1.0) * slope->number,
                "the estimate is the slope energy, or twice it", json);
        const JsonValue* const estimates = fit.member("estimates");
        const JsonValue* const input = fit.member("input_eV");
        if (name->text == "intrinsic") {
            require(oneOf(estimates, {"Eg"}) && input->is(Kind::Number), "the gap's fit", json);
        } else if (name->text == "freeze-out-between-levels") {
            require(estimates->is(Kind::Null) && input->is(Kind::Null),
                    "between two levels no input", json);
        } else {
            require(nType ? oneOf(estimates, {"dEd1", "dEd2"}) : oneOf(estimates, {"dEa1", "dEa2"}),
                    "a level of the majority kind", json);
            require(input->is(Kind::Number), "the level's input", json);
        }
        require(isCount(fit.member("degenerate_rows_left_out")), "rows left out", json);
    }
    const JsonValue& transport = *root->member("transport");
    requireMembers(transport, {"sign_change_K", "conductivity_gap_eV", "hall_plateau_cm3"},
                   "the transport's members", json);
    const JsonValue* const changes = transport.member("sign_change_K");
    require(changes->is(Kind::Array), "sign changes", json);
    for (const JsonValue& change : changes->items) {
        require(change.is(Kind::Number) && change.number > 0, "a sign change's temperature", json);
    }
    for (const char* const member : {"conductivity_gap_eV", "hall_plateau_cm3"}) {
        const JsonValue* const value = transport.member(member);
        require(value->is(Kind::Null) || value->is(Kind::Number), "a number or null", json);
    }
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        require(end != std::string_view::npos, "every line ends with LF", text);
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quibrel::fuzz::ScratchFile file;
    if (size == 0) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool analysis = (data[0] & 4) != 0;
    const double steps = stepsIn(bytes);
    if (!(steps <= (analysis ? kMostAnalysisSteps : kMostSteps))) { // NaN included
        return 0;
    }
    file.fill(bytes);
    std::vector<std::string_view> arguments;
    if (analysis) {
        arguments.push_back("--analysis");
    } else if ((data[0] & 1) != 0) {
        arguments.push_back("--csv");
    }
    const bool transport = !analysis && (data[0] & 1) == 0 && (data[0] & 16) != 0;
    if (transport) {
        arguments.push_back("--transport");
        if ((data[0] & 32) != 0) {
            arguments.push_back("--hall-factor=1.18");
        }
    }
    if ((data[0] & 8) != 0) {
        arguments.push_back("--statistics=fermi-dirac");
    }
    if ((data[0] & 2) != 0) {
        arguments.push_back("--");
    }
    arguments.push_back(file.path());

    std::ostringstream out;
    std::ostringstream err;
    const int code = quibrel::runSweepCommand(arguments, out, err);
    const std::string printed = out.str();
    const std::string messages = err.str();
    require(code == quibrel::kExitOk || code == quibrel::kExitError, "exit status 0 or 1",
            messages);
    require(quibrel::fuzz::isSafeToShow(printed, true), "the results are safe to show", printed);
    require(quibrel::fuzz::isSafeToShow(messages, true), "the messages are safe to show", messages);
    // A refusal's text may run over several lines; its first names the command.
    linesOf(messages);
    require(messages.empty() || messages.starts_with("quibrel-sweep: ") ||
                messages.starts_with("exp: OVERFLOW error\n"),
            "messages name the command", messages);
    if (code == quibrel::kExitError) {
        require(!messages.empty(), "a failure says why");
        return 0;
    }
    const std::vector<std::string_view> rows = linesOf(printed);
    if (analysis) {
        require(printed.ends_with("}\n"), "one JSON object and a line feed", printed);
        checkAnalysis(printed, (data[0] & 8) != 0, steps);
        return 0;
    }
    require(rows.size() >= 2 && rows.size() <= kMostLines, "a header and the rows", printed);
    if ((data[0] & 1) != 0) {
        require(rows[0] == "T_K,Eg_eV,EF_eV,n_cm3,p_cm3", "the CSV header", rows[0]);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            std::size_t commas = 0;
            for (const char c : rows[i]) {
                commas += c == ',' ? 1 : 0;
            }
            require(commas == 4, "five fields a row", rows[i]);
        }
    }
    if (transport) {
        require(rows[0] == "T_K,n_cm3,p_cm3,mu_n_cm2_per_Vs,mu_p_cm2_per_Vs,sigma_S_per_cm,"
                           "rho_Ohm_cm,R_H_cm3_per_C,mu_H_cm2_per_Vs",
                "the transport header", rows[0]);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            std::size_t commas = 0;
            for (const char c : rows[i]) {
                commas += c == ',' ? 1 : 0;
            }
            require(commas == 8, "nine fields a row", rows[i]);
        }
    }
    return 0;
}
