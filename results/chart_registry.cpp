#include "results/chart_registry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace quibrel {

namespace {

using enum ChartQuantity;
constexpr TemperatureAxis kKelvin = TemperatureAxis::Kelvin;
constexpr TemperatureAxis kInverse = TemperatureAxis::InverseKelvin;
constexpr AxisScale kLinear = AxisScale::Linear;
constexpr AxisScale kLog = AxisScale::Logarithmic;
constexpr ChartSheet kCarriers = ChartSheet::Carriers;
constexpr ChartSheet kFermi = ChartSheet::FermiLevel;
constexpr ChartSheet kTransport = ChartSheet::Transport;
constexpr ChartLine kNone{Electrons, "", 0};

// A row of one line, or of two when `second` is given.
constexpr ChartRow row(std::string_view name, ChartSheet sheet, TemperatureAxis axis,
                       AxisScale bottom, AxisScale left, ChartLine first,
                       ChartLine second = kNone) {
    return {name, sheet, axis, bottom, left, {{first, second}}, second.name.empty() ? 1u : 2u};
}

// The carrier sheet first, in the order its series were always fed (chartPoints keeps it).
constexpr std::array<ChartRow, 11> kRows{{
    row("Chart1", kCarriers, kKelvin, kLinear, kLog, {Electrons, "Series1", 1}),
    row("Chart4", kCarriers, kKelvin, kLinear, kLog, {Holes, "Series4", 4}),
    row("Chart5", kCarriers, kInverse, kLinear, kLog, {Electrons, "Series5", 5}),
    row("Chart6", kCarriers, kInverse, kLinear, kLog, {Holes, "Series6", 6}),
    row("Chart7", kCarriers, kInverse, kLinear, kLog, {Electrons, "Series7", 7},
        {Holes, "Series8", 8}),
    row("Chart8", kCarriers, kKelvin, kLinear, kLog, {Electrons, "Series9", 9},
        {Holes, "Series10", 10}),
    row("Chart2", kFermi, kInverse, kLinear, kLinear, {FermiLevel, "Series2", 2}),
    row("Chart3", kFermi, kKelvin, kLinear, kLinear, {FermiLevel, "Series3", 3}),
    row("MobilityChart", kTransport, kKelvin, kLog, kLog,
        {ElectronMobility, "MobilityElectrons", 0}, {HoleMobility, "MobilityHoles", 0}),
    row("ResistivityChart", kTransport, kInverse, kLinear, kLog, {Resistivity, "Resistivity", 0}),
    row("HallChart", kTransport, kInverse, kLinear, kLog, {HallMagnitude, "Hall", 0}),
}};

bool isTransport(ChartQuantity quantity) {
    return quantity != Electrons && quantity != Holes && quantity != FermiLevel;
}

} // namespace

double chartValue(const ResultRow& row, ChartQuantity quantity) {
    switch (quantity) {
    case Electrons:
        return row.electrons;
    case Holes:
        return row.holes;
    case FermiLevel:
        return row.fermiLevelEv;
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

double chartValue(const TransportRow& row, ChartQuantity quantity) {
    switch (quantity) {
    case ElectronMobility:
        return row.electronMobility.total;
    case HoleMobility:
        return row.holeMobility.total;
    case Resistivity:
        return row.conduction.resistivity;
    case HallMagnitude:
        return std::fabs(row.conduction.hallCoefficient);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

bool ChartRow::shows(ChartQuantity quantity) const {
    const std::span<const ChartLine> shown = shownLines();
    return std::any_of(shown.begin(), shown.end(),
                       [quantity](const ChartLine& line) { return line.quantity == quantity; });
}

std::span<const ChartRow> chartRows() {
    return kRows;
}

const ChartRow* findChartRow(std::string_view name) {
    const auto found = std::find_if(kRows.begin(), kRows.end(),
                                    [name](const ChartRow& row) { return row.name == name; });
    return found != kRows.end() ? &*found : nullptr;
}

const ChartRow& chartRow(std::string_view name) {
    const ChartRow* const row = findChartRow(name);
    if (row == nullptr) {
        throw std::invalid_argument("no chart named " + std::string(name));
    }
    return *row;
}

const ChartRow& chartOnSheet(ChartSheet sheet, TemperatureAxis axis, std::size_t lineCount) {
    const auto found =
        std::find_if(kRows.begin(), kRows.end(), [sheet, axis, lineCount](const ChartRow& row) {
            return row.sheet == sheet && row.temperature == axis && row.lineCount == lineCount;
        });
    if (found == kRows.end()) {
        throw std::invalid_argument("no such chart on the sheet");
    }
    return *found;
}

double chartX(TemperatureAxis axis, double kelvin) {
    return axis == TemperatureAxis::Kelvin ? kelvin : 1000.0 / kelvin;
}

std::vector<std::pair<double, double>>
chartLinePoints(const ChartValues& values, ChartQuantity quantity, TemperatureAxis axis) {
    std::vector<std::pair<double, double>> points;
    if (isTransport(quantity)) {
        points.reserve(values.transport.size());
        for (const TransportRow& row : values.transport) {
            points.emplace_back(chartX(axis, row.temperature), chartValue(row, quantity));
        }
        return points;
    }
    points.reserve(values.rows.size());
    for (const ResultRow& row : values.rows) {
        points.emplace_back(chartX(axis, row.temperature), chartValue(row, quantity));
    }
    return points;
}

} // namespace quibrel
