// Tick labels of the chart axes: "#,##0.###" on linear axes, "0.#####E+00" on logarithmic ones.
#pragma once

#include <QString>
#include <vector>

class QCategoryAxis;

namespace quibrel::ui {

// printf form of the logarithmic axes' labels. Their ticks fall on whole powers of ten, so
// no digit after the point is ever needed: 1e16 reads "1E+16", 1 reads "1E+00".
inline constexpr const char* kLogAxisLabelFormat = "%.0E";

// Base of a logarithmic axis whose ticks on [min, max] stay at least `pitch` pixels apart
// along `length` pixels: 10, or 100, 1000, ... when whole decades would crowd their labels.
// The axis stays logarithmic either way; only every second, third, ... decade gets a tick.
// Gives 10 for an empty or non-positive range or length.
double logAxisBase(double min, double max, double length, double pitch);

// One tick of a logarithmic axis: where it lies as log10 of its value, and its label in the
// pattern "0.#####E+00" ("1E+16", "2E-05", "1E-286").
struct LogTick {
    double decade; // log10 of the value
    QString label;
};

// The ticks of a logarithmic axis over [min, max] along `length` pixels, labels at least
// `pitch` pixels apart as logAxisBase thins them: the whole powers of ten whose exponents are
// multiples of the decades per tick, ascending. A range not thinned out that holds fewer than
// two powers of ten gets 1, 2 and 5 times each power of ten inside it instead, or failing that
// every digit times it, so that a zoomed axis still reads. Each label is made from the integers of
// its value, never by printing a power computed in floating point: denormal and huge values read as
// exactly as everyday ones. Empty unless 0 < min < max, max finite, length > 0.
std::vector<LogTick> logAxisTicks(double min, double max, double length, double pitch);

// At least one integer digit, thousands grouped with ",", up to three decimals without
// trailing zeros: 1000 gives "1,000", 0.5 gives "0.5", -0.0001 gives "0". Not for NaN or infinity.
QString linearAxisLabel(double value);

enum class AxisDirection { Horizontal, Vertical };

// Labels `axis` at round steps (1, 2 or 5 times a power of ten) across [min, max]: at most
// seven labels along a horizontal axis, four to ten along a vertical one. Call again whenever the
// range changes. Does nothing unless min < max, both finite.
void labelLinearAxis(QCategoryAxis& axis, double min, double max, AxisDirection direction);

} // namespace quibrel::ui
