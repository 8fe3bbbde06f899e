// The batch command, through runSweepCommand only, on bounded sweeps: the input's first byte
// picks the options (CSV, the analysis or the transport with or without a Hall factor, the
// Fermi-Dirac statistics, "--") and the rest is the parameter file. It must never throw, exit
// with 0 or 1, print only safe text, and print one row per temperature, or with --analysis one
// JSON object with the documented fields.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/sweep_command.h"
#include "files/number_format.h"
#include "files/parameter_file.h"
#include "fuzz_checks.h"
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

using Json = nlohmann::ordered_json;

// The one value `text` holds, read strictly: RFC 8259 without comments, no member named twice
// in an object and every number finite; nothing otherwise.
std::optional<Json> strictJson(const std::string& text) {
    std::vector<std::size_t> keysOfOpenObjects;
    bool strict = true;
    const Json::parser_callback_t check = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            keysOfOpenObjects.push_back(0);
            break;
        case Json::parse_event_t::key:
            ++keysOfOpenObjects.back();
            break;
        case Json::parse_event_t::object_end:
            // A repeated name replaces the member it repeats.
            strict = strict && parsed.size() == keysOfOpenObjects.back();
            keysOfOpenObjects.pop_back();
            break;
        case Json::parse_event_t::value:
            strict = strict && (!parsed.is_number_float() || std::isfinite(parsed.get<double>()));
            break;
        case Json::parse_event_t::array_start:
        case Json::parse_event_t::array_end:
            break;
        }
        return true;
    };
    Json root = Json::parse(text, check, false);
    if (root.is_discarded() || !strict) {
        return std::nullopt;
    }
    return root;
}

// The member named `key` of an object, or nullptr.
const Json* member(const Json& v, std::string_view key) {
    const auto found = v.find(key);
    return found == v.end() ? nullptr : &*found;
}

double number(const Json* v) {
    return v->get<double>();
}

std::string_view text(const Json* v) {
    return v->get_ref<const std::string&>();
}

bool oneOf(const Json* v, std::initializer_list<std::string_view> names) {
    if (v == nullptr || !v->is_string()) {
        return false;
    }
    for (const std::string_view name : names) {
        if (text(v) == name) {
            return true;
        }
    }
    return false;
}

bool isCount(const Json* v) {
    return v != nullptr && v->is_number_unsigned();
}

// An object with exactly these members, in this order.
void requireMembers(const Json& v, std::initializer_list<std::string_view> keys,
                    std::string_view what, const std::string& json) {
    require(v.is_object() && v.size() == keys.size(), what, json);
    auto key = keys.begin();
    for (const auto& [name, value] : v.items()) {
        require(name == *key++, what, json);
    }
}

// A run of temperatures [K]: finite numbers, the first not above the last.
void requireSpan(const Json& v, const std::string& json) {
    const Json* const from = member(v, "from_K");
    const Json* const to = member(v, "to_K");
    require(from->is_number() && to->is_number() && number(from) <= number(to),
            "a span from its first temperature to its last", json);
}

// The analysis as --help documents it.
void checkAnalysis(const std::string& json, bool fermiDirac, double steps) {
    const std::optional<Json> read = strictJson(json);
    require(read.has_value(), "the analysis is JSON with finite numbers", json);
    const Json& root = *read;
    requireMembers(
        root,
        {"type", "net_doping_cm3", "statistics", "regimes", "degenerate", "fits", "transport"},
        "the analysis's members", json);
    const bool nType = oneOf(member(root, "type"), {"n"});
    require(oneOf(member(root, "type"), {"n", "p"}), "the type", json);
    const Json* const net = member(root, "net_doping_cm3");
    require(net->is_number() && number(net) >= 0, "the net doping", json);
    require(oneOf(member(root, "statistics"), {"boltzmann", "fermi-dirac"}), "the statistics",
            json);
    require(!fermiDirac || text(member(root, "statistics")) == "fermi-dirac",
            "the statistics asked for", json);

    const Json* const regimes = member(root, "regimes");
    require(regimes->is_array() && !regimes->empty(), "regimes", json);
    const Json* previous = nullptr;
    for (const Json& regime : *regimes) {
        requireMembers(regime, {"name", "from_K", "to_K"}, "a regime's members", json);
        require(
            oneOf(member(regime, "name"), {"freeze-out", "extrinsic", "transition", "intrinsic"}),
            "a regime's name", json);
        requireSpan(regime, json);
        if (previous != nullptr) {
            require(number(member(regime, "from_K")) > number(member(*previous, "to_K")) &&
                        text(member(regime, "name")) != text(member(*previous, "name")),
                    "regimes follow one another, each a different one", json);
        }
        previous = &regime;
    }
    const double firstK = number(member(regimes->front(), "from_K"));
    const double lastK = number(member(regimes->back(), "to_K"));

    const Json* const degenerate = member(root, "degenerate");
    require(degenerate->is_array(), "degenerate runs", json);
    previous = nullptr;
    for (const Json& run : *degenerate) {
        requireMembers(run, {"band", "from_K", "to_K"}, "a degenerate run's members", json);
        require(oneOf(member(run, "band"), {"conduction", "valence"}), "a band", json);
        requireSpan(run, json);
        require(number(member(run, "from_K")) >= firstK && number(member(run, "to_K")) <= lastK,
                "a degenerate run within the sweep", json);
        if (previous != nullptr) {
            const bool sameBand = text(member(run, "band")) == text(member(*previous, "band"));
            require(sameBand ? number(member(run, "from_K")) > number(member(*previous, "to_K"))
                             : text(member(run, "band")) == "valence",
                    "runs in order, the conduction band's first, apart from one another", json);
        }
        previous = &run;
    }

    const Json* const fits = member(root, "fits");
    require(fits->is_array(), "fits", json);
    for (const Json& fit : *fits) {
        requireMembers(fit,
                       {"name", "from_K", "to_K", "points", "slope_energy_eV", "estimate_eV",
                        "estimates", "input_eV", "degenerate_rows_left_out"},
                       "a fit's members", json);
        const Json* const name = member(fit, "name");
        require(oneOf(name, {"freeze-out", "freeze-out-compensated", "freeze-out-over-plateau",
                             "freeze-out-between-levels", "intrinsic"}),
                "a fit's name", json);
        requireSpan(fit, json);
        require(number(member(fit, "from_K")) >= firstK && number(member(fit, "to_K")) <= lastK,
                "a fit within the sweep", json);
        const Json* const points = member(fit, "points");
        require(isCount(points) && number(points) >= 5 && number(points) <= steps + 2,
                "at least 5 points, no more than the rows", json);
        const Json* const slope = member(fit, "slope_energy_eV");
        const Json* const estimate = member(fit, "estimate_eV");
        require(slope->is_number() && number(slope) >= 0 && estimate->is_number(), "energies",
                json);
        const bool halfSlope = text(name) == "freeze-out" || text(name) == "intrinsic";
        require(number(estimate) == (halfSlope ? 2.0 : 1.0) * number(slope),
                "the estimate is the slope energy, or twice it", json);
        const Json* const estimates = member(fit, "estimates");
        const Json* const input = member(fit, "input_eV");
        if (text(name) == "intrinsic") {
            require(oneOf(estimates, {"Eg"}) && input->is_number(), "the gap's fit", json);
        } else if (text(name) == "freeze-out-between-levels") {
            require(estimates->is_null() && input->is_null(), "between two levels no input", json);
        } else {
            require(nType ? oneOf(estimates, {"dEd1", "dEd2"}) : oneOf(estimates, {"dEa1", "dEa2"}),
                    "a level of the majority kind", json);
            require(input->is_number(), "the level's input", json);
        }
        require(isCount(member(fit, "degenerate_rows_left_out")), "rows left out", json);
    }
    const Json& transport = *member(root, "transport");
    requireMembers(transport, {"sign_change_K", "conductivity_gap_eV", "hall_plateau_cm3"},
                   "the transport's members", json);
    const Json* const changes = member(transport, "sign_change_K");
    require(changes->is_array(), "sign changes", json);
    for (const Json& change : *changes) {
        require(change.is_number() && number(&change) > 0, "a sign change's temperature", json);
    }
    for (const char* const name : {"conductivity_gap_eV", "hall_plateau_cm3"}) {
        const Json* const value = member(transport, name);
        require(value->is_null() || value->is_number(), "a number or null", json);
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
