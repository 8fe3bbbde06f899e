// The batch command, through runSweepCommand only, on small sweeps: the input's first byte
// picks the options (CSV, the analysis or the transport with or without a Hall factor, the
// Fermi-Dirac statistics, "--") and the rest is the parameter file. It must never throw, exit
// with 0 or 1, print only safe text, and print one row per temperature, or with --analysis one
// JSON object.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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
    if (!(stepsIn(bytes) <= kMostSteps)) { // NaN included
        return 0;
    }
    file.fill(bytes);
    std::vector<std::string_view> arguments;
    const bool analysis = (data[0] & 4) != 0;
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
        require(printed.starts_with("{\"type\": \"") && printed.ends_with("}}\n"),
                "one JSON object", printed);
        require(printed.find("nan") == std::string::npos &&
                    printed.find("inf") == std::string::npos,
                "only numbers JSON can hold", printed);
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
