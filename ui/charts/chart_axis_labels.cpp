#include "ui/charts/chart_axis_labels.h"

#include <QCategoryAxis>
#include <cmath>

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
    if (!(min > 0.0) || !(max > min) || !(length > 0.0) || !std::isfinite(max)) {
        return 10.0;
    }
    const double decades = std::log10(max) - std::log10(min);
    const double perTick = std::max(1.0, std::ceil(decades * pitch / length));
    return std::pow(10.0, perTick);
}

void labelLinearAxis(QCategoryAxis& axis, double min, double max) {
    if (!(min < max) || !std::isfinite(min) || !std::isfinite(max)) {
        return;
    }
    for (const QString& label : axis.categoriesLabels()) {
        axis.remove(label);
    }
    const double step = roundStep(max - min);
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
