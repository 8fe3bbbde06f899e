// A lab's measured table: temperatures with any of n, p, rho, sigma and R_H, read from CSV or
// TSV text and held in the program's own units.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quibrel {

// What a column of the table holds.
enum class ColumnRole { Unused, Temperature, Electrons, Holes, Resistivity, Conductivity, Hall };

// The unit a column is written in; each role takes its two (see unitsOf).
enum class ColumnUnit {
    Kelvin,
    Celsius,
    PerCm3,
    PerM3,
    OhmCm,
    OhmM,
    SiemensPerCm,
    SiemensPerM,
    Cm3PerCoulomb,
    M3PerCoulomb,
    None
};

struct ColumnMapping {
    ColumnRole role = ColumnRole::Unused;
    ColumnUnit unit = ColumnUnit::None;
    friend bool operator==(const ColumnMapping&, const ColumnMapping&) = default;
};

// The quantities a table can measure, in the program's units: n and p [cm^-3], rho [Ohm cm],
// sigma [S/cm], R_H [cm^3/C].
enum class MeasuredQuantity { Electrons, Holes, Resistivity, Conductivity, Hall };

struct MeasuredColumn {
    MeasuredQuantity quantity;
    std::vector<double> values; // one per temperature
};

struct MeasuredTable {
    std::vector<double> temperatures;    // T [K], in the file's order
    std::vector<MeasuredColumn> columns; // in the file's column order
};

// The table's header: its delimiter and its column names, spaces and quotes taken off.
struct MeasuredHeader {
    char delimiter = ',';
    std::vector<std::string> names;
};

// Why a table was refused; `line` and `column` count from 1 in the file (0 when the problem
// has none), `text` is the field that failed.
enum class MeasuredProblem {
    NoHeader,         // no line besides comments and blanks
    NoTemperature,    // no column maps to T, or more than one
    NoQuantity,       // no column maps to a measured quantity
    RepeatedQuantity, // two columns map to the same quantity
    FieldCount,       // a data line with fewer fields than the columns used need
    Unreadable,       // not a decimal number
    TemperatureRange, // T outside 10 K to 1000 K, the temperatures a run may sweep
    NotPositive,      // a density, rho or sigma at or below 0
    ZeroHall,         // R_H exactly 0, which no relative residual can compare with
    TooFewPoints,     // fewer than kMinimumMeasuredPoints data lines
};

inline constexpr std::size_t kMinimumMeasuredPoints = 3;
inline constexpr double kLowestMeasuredTemperature = 10;    // [K], the sweep's start limit
inline constexpr double kHighestMeasuredTemperature = 1000; // [K], the sweep's end limit

class MeasuredDataError : public std::runtime_error {
  public:
    MeasuredDataError(MeasuredProblem problem, int line, int column, std::string text);
    MeasuredProblem problem() const { return problem_; }
    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& text() const { return text_; }

  private:
    MeasuredProblem problem_;
    int line_;
    int column_;
    std::string text_;
};

// The delimiter (tab, else ';', else ',' as the header line holds them) and the names of the
// first line that is neither blank nor a '#' comment; a UTF-8 byte order mark is skipped.
// No such line throws MeasuredDataError NoHeader.
MeasuredHeader readMeasuredHeader(std::string_view text);

// The mapping of a header whose every name is one quibrel-sweep writes (T_K, n_cm3, p_cm3,
// rho_Ohm_cm, sigma_S_per_cm, R_H_cm3_per_C taken; its other columns left unused); nothing when
// some name is another's, which the user then maps.
std::optional<std::vector<ColumnMapping>> knownMapping(const std::vector<std::string>& names);

// A first guess for a column the user is asked about, from its name (T, temp, n, p, rho, ...);
// Unused when the name says nothing.
ColumnMapping guessedMapping(std::string_view name);

// The two units a role may be written in, the program's own first; none for Unused.
std::vector<ColumnUnit> unitsOf(ColumnRole role);

// Reads the data lines of `text` (everything after the header; blanks and '#' comments skipped)
// with column i taken as mapping[i] (columns beyond the mapping unused). Values are converted to
// the program's units. The first problem throws MeasuredDataError naming its line and column.
MeasuredTable readMeasuredTable(std::string_view text, const std::vector<ColumnMapping>& mapping);

} // namespace quibrel
