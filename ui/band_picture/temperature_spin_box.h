// A spin box over the temperatures of a sweep: its value is the row, its text the temperature
// in the grid's form ("300.000 K"); the arrows step from temperature to temperature, and a
// typed temperature picks the nearest row.
#pragma once

#include <QSpinBox>
#include <vector>

namespace quibrel::ui {

class TemperatureSpinBox final : public QSpinBox {
    Q_OBJECT
  public:
    explicit TemperatureSpinBox(QWidget* parent);

    // The rows' temperatures [K], ascending; none leaves the box empty and disabled. The value
    // goes to row 0 without a valueChanged signal.
    void setTemperatures(std::vector<double> temperatures);

  protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

  private:
    std::vector<double> temperatures_;
};

} // namespace quibrel::ui
