#include "ui/charts/chart_axis_labels.h"

#include <QCategoryAxis>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quibrel::ui {

namespace {

QString groupThousands(const QString& digits) {
    QString grouped;
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) {
            grouped += QLatin1Char(',');
        }
        grouped += digits.at(i);
    }
    return grouped;
}

double roundStep(double span) {
    const double rough = span / 5.0;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    const double ratio = rough / decade;
    if (ratio < 1.5) {
        return decade;
    }
    if (ratio < 3.5) {
        return 2.0 * decade;
    }
    if (ratio < 7.5) {
        return 5.0 * decade;
    }
    return 10.0 * decade;
}

// The round step after `step` (> 0): 1, 2, 5, 10 times the same power of ten.
double nextRoundStep(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step)));
    const double ratio = step / decade;
    if (ratio < 1.5) {
        return 2.0 * decade;
    }
    return ratio < 3.5 ? 5.0 * decade : 10.0 * decade;
}

// Whole decades per tick, so that ticks on [min, max] stay `pitch` pixels apart along
// `length`; 1 for a range that is no logarithmic range or an axis not laid out.
int decadesPerTick(double min, double max, double length, double pitch) {
    if (!(min > 0.0) || !(max > min) || !(length > 0.0) || !std::isfinite(max)) {
        return 1;
    }
    const double decades = std::log10(max) - std::log10(min);
    // A double spans fewer than 700 decades: the cast cannot overflow.
    return static_cast<int>(std::max(1.0, std::ceil(decades * pitch / length)));
}

// "mE+ee" with at least two exponent digits and the sign always: 1, 16 gives "1E+16".
QString logTickLabel(int mantissa, int exponent) {
    return QStringLiteral("%1E%2%3")
        .arg(mantissa)
        .arg(exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
}

} // namespace

QString linearAxisLabel(double value) {
    QString fixed = QString::number(std::fabs(value), 'f', 3);
    while (fixed.endsWith(QLatin1Char('0'))) {
        fixed.chop(1);
    }
    if (fixed.endsWith(QLatin1Char('.'))) {
        fixed.chop(1);
    }
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? fixed : fixed.left(point);
    const QString fraction = point < 0 ? QString() : fixed.mid(point);
    const QString text = groupThousands(whole) + fraction;
    const bool negative = value < 0 && text != QLatin1String("0");
    return negative ? QLatin1Char('-') + text : text;
}

double logAxisBase(double min, double max, double length, double pitch) {
    return std::pow(10.0, decadesPerTick(min, max, length, pitch));
}

std::vector<LogTick> logAxisTicks(double min, double max, double length, double pitch) {
    std::vector<LogTick> ticks;
    if (!(min > 0.0) || !(max > min) || !(length > 0.0) || !std::isfinite(max)) {
        return ticks;
    }
    const double low = std::log10(min);
    const double high = std::log10(max);
    const int step = decadesPerTick(min, max, length, pitch);
    // Whole exponents of a double lie within a few hundred of 0: the casts cannot overflow.
    const int firstDecade = static_cast<int>(std::ceil(low));
    const int lastDecade = static_cast<int>(std::floor(high));
    for (int exponent = firstDecade; exponent <= lastDecade; ++exponent) {
        if (exponent % step == 0) {
            ticks.push_back({static_cast<double>(exponent), logTickLabel(1, exponent)});
        }
    }
    if (ticks.size() >= 2 || step > 1) {
        return ticks;
    }
    for (const std::vector<int>& mantissas :
         {std::vector<int>{1, 2, 5}, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
        ticks.clear();
        for (int exponent = firstDecade - 1; exponent <= lastDecade; ++exponent) {
            for (const int mantissa : mantissas) {
                const double decade = exponent + std::log10(static_cast<double>(mantissa));
                if (decade >= low && decade <= high) {
                    ticks.push_back({decade, logTickLabel(mantissa, exponent)});
                }
            }
        }
        if (ticks.size() >= 2) {
            break;
        }
    }
    return ticks;
}

void labelLinearAxis(QCategoryAxis& axis, double min, double max, AxisDirection direction) {
    if (!(min < max) || !std::isfinite(min) || !std::isfinite(max)) {
        return;
    }
    for (const QString& label : axis.categoriesLabels()) {
        axis.remove(label);
    }
    double step = roundStep(max - min);
    // Labels side by side along a horizontal axis get only their category's width, and Qt
    // Charts elides them beyond it ("1..." for 100 every 50 K): never more than seven.
    constexpr double kMostSideBySide = 7.0;
    while (direction == AxisDirection::Horizontal && (max - min) / step > kMostSideBySide) {
        step = nextRoundStep(step);
    }
    const double first = std::ceil(min / step);
    const double last = std::floor(max / step);
    axis.setStartValue((first - 1.0) * step);
    // Each tick is an integer multiple of the step, so rounding errors never add up.
    constexpr int kMostTicks = 20;
    int ticks = 0;
    for (double k = first; k <= last && ticks < kMostTicks; k += 1.0, ++ticks) {
        axis.append(linearAxisLabel(k * step), k * step);
    }
}

} // namespace quibrel::ui
