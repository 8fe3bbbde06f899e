// Which quantity each chart of the window shows, against which temperature axis and on which
// scales: one row per chart, by the design name of its view. The window builds its charts,
// feeds them, switches its views and draws bands, markers and kept runs from these rows; the
// page takes the quantities of its charts from them too. Adding a chart is a row here, then its
// look where its sheet builds it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/nearest_row.h"
#include "engine/sweep.h"
#include "transport/transport_rows.h"

namespace quibrel {

// What a line of a chart shows, in the unit of its axis: n and p [cm^-3], EF [eV], the total
// mobilities [cm^2/V s], rho [Ohm cm], |R_H| [cm^3/C].
enum class ChartQuantity {
    Electrons,
    Holes,
    Resistivity,
    HallMagnitude,
    FermiLevel,
    ElectronMobility,
    HoleMobility,
};

enum class AxisScale { Linear, Logarithmic };

// The sheet a chart lies on.
enum class ChartSheet { Carriers, FermiLevel, Transport };

struct ChartLine {
    ChartQuantity quantity;
    // The line's objectName: "Series<k>" for the ten designed series; lines of kept runs are
    // named after it (see keptLineName).
    std::string_view name;
    int designedSeries; // k of "Series<k>", 0 for the lines of sheets added later
};

struct ChartRow {
    std::string_view name; // objectName of its view: "Chart1" ... "Chart8", "MobilityChart", ...
    ChartSheet sheet;
    TemperatureAxis temperature; // what the bottom axis shows
    AxisScale bottomScale;
    AxisScale leftScale;
    std::array<ChartLine, 2> lines;
    std::size_t lineCount; // 1 or 2

    std::span<const ChartLine> shownLines() const { return {lines.data(), lineCount}; }
    bool shows(ChartQuantity quantity) const;
};

// Every chart of the window: the carrier sheet's (Chart1, 4, 5, 6, 7, 8), the Fermi-level
// sheet's (Chart2, 3), then the transport sheet's.
std::span<const ChartRow> chartRows();

// The row of the chart named `name`; nullptr for any other name.
const ChartRow* findChartRow(std::string_view name);
// The same, throwing std::invalid_argument for a name without a row.
const ChartRow& chartRow(std::string_view name);

// The chart of `sheet` with `lineCount` lines against `axis`: the view switches choose by it.
// Throws std::invalid_argument when there is none.
const ChartRow& chartOnSheet(ChartSheet sheet, TemperatureAxis axis, std::size_t lineCount);

// x of temperature `kelvin` on `axis`: T, or 1000/T as one double division (T = 0 gives an
// infinite x, never an error).
double chartX(TemperatureAxis axis, double kelvin);

// `quantity` of one row; NaN for a quantity the row does not hold (a transport quantity of a
// sweep's row, or the reverse).
double chartValue(const ResultRow& row, ChartQuantity quantity);
double chartValue(const TransportRow& row, ChartQuantity quantity);

// What one run gives its charts: the sweep's rows, and its transport (empty unless a chart of
// the transport sheet asks for it).
struct ChartValues {
    std::span<const ResultRow> rows;
    std::span<const TransportRow> transport;
};

// The (x, y) of `quantity` per row of `values` on `axis`, in the rows' order, every value
// (zero, negative, infinite or NaN included: what an axis can place is the drawing's choice).
// A transport quantity without transport rows gives none.
std::vector<std::pair<double, double>>
chartLinePoints(const ChartValues& values, ChartQuantity quantity, TemperatureAxis axis);

} // namespace quibrel
