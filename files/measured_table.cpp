#include "measured_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/ascii_case.h"
#include "files/byte_order_mark.h"
#include "files/errors.h"
#include "files/number_format.h"

namespace quibrel {

MeasuredDataError::MeasuredDataError(MeasuredProblem problem, int line, int column,
                                     std::string text)
    : std::runtime_error("measured table: line " + std::to_string(line) + ", column " +
                         std::to_string(column)),
      problem_(problem), line_(line), column_(column), text_(std::move(text)) {}

namespace {

std::string_view fieldText(std::string_view field) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!field.empty() && isSpace(field.front())) {
        field.remove_prefix(1);
    }
    while (!field.empty() && isSpace(field.back())) {
        field.remove_suffix(1);
    }
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        field = field.substr(1, field.size() - 2);
    }
    return field;
}

bool isSkipped(std::string_view line) {
    const std::string_view content = fieldText(line);
    return content.empty() || content.front() == '#';
}

// Walks the lines of a text, counting them from 1, without the line ends.
class LineWalker {
  public:
    explicit LineWalker(std::string_view text) : rest_(text) {
        rest_ = withoutByteOrderMark(rest_);
    }
    // The next line that is neither blank nor a comment; false at the end.
    bool next(std::string_view& line) {
        while (!rest_.empty()) {
            const std::size_t end = rest_.find('\n');
            line = rest_.substr(0, end);
            rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
            ++number_;
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            if (!isSkipped(line)) {
                return true;
            }
        }
        return false;
    }
    int number() const { return number_; }

  private:
    std::string_view rest_;
    int number_ = 0;
};

std::vector<std::string_view> fieldsOf(std::string_view line, char delimiter) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = line.find(delimiter);
        fields.push_back(fieldText(line.substr(0, end)));
        if (end == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(end + 1);
    }
}

char delimiterOf(std::string_view header) {
    if (header.find('\t') != std::string_view::npos) {
        return '\t';
    }
    if (header.find(';') != std::string_view::npos) {
        return ';';
    }
    return ',';
}

struct KnownName {
    std::string_view name;
    ColumnMapping mapping;
};

constexpr std::array kKnownNames{
    KnownName{"T_K", {ColumnRole::Temperature, ColumnUnit::Kelvin}},
    KnownName{"n_cm3", {ColumnRole::Electrons, ColumnUnit::PerCm3}},
    KnownName{"p_cm3", {ColumnRole::Holes, ColumnUnit::PerCm3}},
    KnownName{"rho_Ohm_cm", {ColumnRole::Resistivity, ColumnUnit::OhmCm}},
    KnownName{"sigma_S_per_cm", {ColumnRole::Conductivity, ColumnUnit::SiemensPerCm}},
    KnownName{"R_H_cm3_per_C", {ColumnRole::Hall, ColumnUnit::Cm3PerCoulomb}},
    // Written by quibrel-sweep too, but nothing a fit compares with.
    KnownName{"Eg_eV", {}},
    KnownName{"EF_eV", {}},
    KnownName{"mu_n_cm2_per_Vs", {}},
    KnownName{"mu_p_cm2_per_Vs", {}},
    KnownName{"mu_H_cm2_per_Vs", {}},
};

MeasuredQuantity quantityOf(ColumnRole role) {
    switch (role) {
    case ColumnRole::Electrons:
        return MeasuredQuantity::Electrons;
    case ColumnRole::Holes:
        return MeasuredQuantity::Holes;
    case ColumnRole::Resistivity:
        return MeasuredQuantity::Resistivity;
    case ColumnRole::Conductivity:
        return MeasuredQuantity::Conductivity;
    default:
        return MeasuredQuantity::Hall;
    }
}

// The value in the program's unit: K, cm^-3, Ohm cm, S/cm, cm^3/C.
double inProgramUnit(double value, ColumnUnit unit) {
    switch (unit) {
    case ColumnUnit::Celsius:
        return value + 273.15;
    case ColumnUnit::PerM3:
        return value * 1e-6;
    case ColumnUnit::OhmM:
        return value * 100.0;
    case ColumnUnit::SiemensPerM:
        return value / 100.0;
    case ColumnUnit::M3PerCoulomb:
        return value * 1e6;
    default:
        return value;
    }
}

// The word a name starts with, up to a space, '_', '(' or '['.
std::string_view leadingWord(std::string_view name) {
    const std::size_t end = name.find_first_of(" _([/");
    return name.substr(0, end);
}

bool mentionsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](std::string_view part) {
        return text.find(part) != std::string_view::npos;
    });
}

} // namespace

MeasuredHeader readMeasuredHeader(std::string_view text) {
    LineWalker lines(text);
    std::string_view line;
    if (!lines.next(line)) {
        throw MeasuredDataError(MeasuredProblem::NoHeader, 0, 0, {});
    }
    MeasuredHeader header;
    header.delimiter = delimiterOf(line);
    for (const std::string_view name : fieldsOf(line, header.delimiter)) {
        header.names.emplace_back(name);
    }
    return header;
}

std::optional<std::vector<ColumnMapping>> knownMapping(const std::vector<std::string>& names) {
    std::vector<ColumnMapping> mapping;
    for (const std::string& name : names) {
        const auto known = std::find_if(kKnownNames.begin(), kKnownNames.end(),
                                        [&](const KnownName& k) { return k.name == name; });
        if (known == kKnownNames.end()) {
            return std::nullopt;
        }
        mapping.push_back(known->mapping);
    }
    return mapping;
}

ColumnMapping guessedMapping(std::string_view name) {
    const std::string lower = asciiLowered(name);
    const std::string_view word = leadingWord(lower);
    const bool metres = mentionsAny(lower, {"m3", "m^-3", "m-3", "ohm_m", "ohm m", "ohm*m",
                                            "ohm\xC2\xB7m", "s/m", "per_m"}) &&
                        !mentionsAny(lower, {"cm"});
    if (word == "t" || word.starts_with("temp")) {
        const bool celsius = mentionsAny(lower, {"\xC2\xB0"
                                                 "c",
                                                 "degc", "_c", "(c)", "[c]", "celsius"});
        return {ColumnRole::Temperature, celsius ? ColumnUnit::Celsius : ColumnUnit::Kelvin};
    }
    if (word == "n" || word == "p") {
        return {word == "n" ? ColumnRole::Electrons : ColumnRole::Holes,
                metres ? ColumnUnit::PerM3 : ColumnUnit::PerCm3};
    }
    if (word == "rho" || word.starts_with("resist")) {
        return {ColumnRole::Resistivity, metres ? ColumnUnit::OhmM : ColumnUnit::OhmCm};
    }
    if (word == "sigma" || word.starts_with("conduct")) {
        return {ColumnRole::Conductivity,
                metres ? ColumnUnit::SiemensPerM : ColumnUnit::SiemensPerCm};
    }
    if (lower.starts_with("r_h") || word == "rh" || word.starts_with("hall")) {
        return {ColumnRole::Hall, metres ? ColumnUnit::M3PerCoulomb : ColumnUnit::Cm3PerCoulomb};
    }
    return {};
}

std::vector<ColumnUnit> unitsOf(ColumnRole role) {
    switch (role) {
    case ColumnRole::Temperature:
        return {ColumnUnit::Kelvin, ColumnUnit::Celsius};
    case ColumnRole::Electrons:
    case ColumnRole::Holes:
        return {ColumnUnit::PerCm3, ColumnUnit::PerM3};
    case ColumnRole::Resistivity:
        return {ColumnUnit::OhmCm, ColumnUnit::OhmM};
    case ColumnRole::Conductivity:
        return {ColumnUnit::SiemensPerCm, ColumnUnit::SiemensPerM};
    case ColumnRole::Hall:
        return {ColumnUnit::Cm3PerCoulomb, ColumnUnit::M3PerCoulomb};
    case ColumnRole::Unused:
        break;
    }
    return {};
}

MeasuredTable readMeasuredTable(std::string_view text, const std::vector<ColumnMapping>& mapping) {
    const MeasuredHeader header = readMeasuredHeader(text);
    std::optional<std::size_t> temperatureColumn;
    std::vector<std::size_t> quantityColumns;
    for (std::size_t i = 0; i < mapping.size(); ++i) {
        const ColumnRole role = mapping[i].role;
        if (role == ColumnRole::Temperature) {
            if (temperatureColumn) {
                throw MeasuredDataError(MeasuredProblem::NoTemperature, 0, int(i) + 1, {});
            }
            temperatureColumn = i;
        } else if (role != ColumnRole::Unused) {
            for (const std::size_t other : quantityColumns) {
                if (mapping[other].role == role) {
                    throw MeasuredDataError(MeasuredProblem::RepeatedQuantity, 0, int(i) + 1, {});
                }
            }
            quantityColumns.push_back(i);
        }
    }
    if (!temperatureColumn) {
        throw MeasuredDataError(MeasuredProblem::NoTemperature, 0, 0, {});
    }
    if (quantityColumns.empty()) {
        throw MeasuredDataError(MeasuredProblem::NoQuantity, 0, 0, {});
    }
    const std::size_t fieldsNeeded =
        std::max(*temperatureColumn,
                 *std::max_element(quantityColumns.begin(), quantityColumns.end())) +
        1;

    MeasuredTable table;
    for (const std::size_t column : quantityColumns) {
        table.columns.push_back({quantityOf(mapping[column].role), {}});
    }
    LineWalker lines(text);
    std::string_view line;
    lines.next(line); // the header
    while (lines.next(line)) {
        const std::vector<std::string_view> fields = fieldsOf(line, header.delimiter);
        if (fields.size() < fieldsNeeded) {
            throw MeasuredDataError(MeasuredProblem::FieldCount, lines.number(),
                                    int(fields.size()) + 1, {});
        }
        const auto valueAt = [&](std::size_t column) {
            const std::string_view field = fields[column];
            double value = 0;
            try {
                value = ParseNumber(field);
            } catch (const ConversionError&) {
                throw MeasuredDataError(MeasuredProblem::Unreadable, lines.number(),
                                        int(column) + 1, std::string(field));
            }
            return inProgramUnit(value, mapping[column].unit);
        };
        const double temperature = valueAt(*temperatureColumn);
        if (!(temperature >= kLowestMeasuredTemperature &&
              temperature <= kHighestMeasuredTemperature)) {
            throw MeasuredDataError(MeasuredProblem::TemperatureRange, lines.number(),
                                    int(*temperatureColumn) + 1,
                                    std::string(fields[*temperatureColumn]));
        }
        table.temperatures.push_back(temperature);
        for (std::size_t q = 0; q < quantityColumns.size(); ++q) {
            const std::size_t column = quantityColumns[q];
            const double value = valueAt(column);
            const bool hall = mapping[column].role == ColumnRole::Hall;
            if (hall ? value == 0 : !(value > 0)) {
                throw MeasuredDataError(
                    hall ? MeasuredProblem::ZeroHall : MeasuredProblem::NotPositive, lines.number(),
                    int(column) + 1, std::string(fields[column]));
            }
            table.columns[q].values.push_back(value);
        }
    }
    if (table.temperatures.size() < kMinimumMeasuredPoints) {
        throw MeasuredDataError(MeasuredProblem::TooFewPoints, 0, 0,
                                std::to_string(table.temperatures.size()));
    }
    return table;
}

} // namespace quibrel
