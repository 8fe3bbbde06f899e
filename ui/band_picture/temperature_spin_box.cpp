#include "ui/band_picture/temperature_spin_box.h"

#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace quibrel::ui {

namespace {

// The number in a typed text, the unit and spaces around it left out.
QString numberPart(const QString& text) {
    QString number = text;
    number.remove(QLatin1Char('K'));
    return number.trimmed();
}

} // namespace

TemperatureSpinBox::TemperatureSpinBox(QWidget* parent) : QSpinBox(parent) {
    // A typed temperature takes effect when it is complete: with Return or on leaving the box.
    setKeyboardTracking(false);
    setAccelerated(true);
    setTemperatures({});
}

void TemperatureSpinBox::setTemperatures(std::vector<double> temperatures) {
    const QSignalBlocker quiet(this);
    temperatures_ = std::move(temperatures);
    setRange(0, std::max(static_cast<int>(temperatures_.size()) - 1, 0));
    setValue(0);
    setEnabled(!temperatures_.empty());
    // The range may not have changed while the temperatures did: the text follows them.
    lineEdit()->setText(textFromValue(value()));
}

QString TemperatureSpinBox::textFromValue(int value) const {
    if (value < 0 || static_cast<std::size_t>(value) >= temperatures_.size()) {
        return QString();
    }
    return QString::number(temperatures_[static_cast<std::size_t>(value)], 'f', 3) +
           QStringLiteral(" K");
}

int TemperatureSpinBox::valueFromText(const QString& text) const {
    bool ok = false;
    const double typed = numberPart(text).toDouble(&ok);
    if (!ok || temperatures_.empty()) {
        return value();
    }
    const auto above = std::lower_bound(temperatures_.begin(), temperatures_.end(), typed);
    if (above == temperatures_.begin()) {
        return 0;
    }
    if (above == temperatures_.end()) {
        return static_cast<int>(temperatures_.size()) - 1;
    }
    const int upper = static_cast<int>(above - temperatures_.begin());
    return *above - typed < typed - *(above - 1) ? upper : upper - 1;
}

QValidator::State TemperatureSpinBox::validate(QString& input, int&) const {
    const QString number = numberPart(input);
    if (number.isEmpty()) {
        return QValidator::Intermediate;
    }
    bool ok = false;
    number.toDouble(&ok);
    if (ok) {
        return QValidator::Acceptable;
    }
    const bool digits = std::all_of(number.begin(), number.end(),
                                    [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); });
    return digits ? QValidator::Intermediate : QValidator::Invalid;
}

void TemperatureSpinBox::fixup(QString& input) const {
    input = textFromValue(valueFromText(input));
}

} // namespace quibrel::ui
