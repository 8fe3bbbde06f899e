// The energy-band sheet (エネルギー帯図): a slider and a spin box over the temperatures of the
// sweep on show, the picture of the chosen one and its caption. The grid and the charts choose
// temperatures here too; every way of choosing lands on the same row and moves the others.
#pragma once

#include <QObject>
#include <cstddef>
#include <optional>

#include "analysis/band_picture.h"
#include "analysis/nearest_row.h"
#include "commands/finished_sweep.h"

class QLabel;
class QSlider;
class QWidget;

namespace quibrel::ui {

class BandPictureView;
class TemperatureSpinBox;

class BandPictureViews final : public QObject {
    Q_OBJECT
  public:
    // Builds the controls inside `sheet` (objectNames BandTemperatureSlider,
    // BandTemperatureSpin, BandPicture, BandPictureCaption) and shows the sheet as it is
    // before any run: the hint, the controls disabled.
    explicit BandPictureViews(QWidget& sheet);

    // Shows `sweep` at the temperature nearest the one chosen last (300 K before any choice).
    // `sweep` must stay where it is until clear() or the next show().
    void show(const FinishedSweep& sweep);
    // Back to the state before any run; the temperature chosen last is remembered.
    void clear();

    // Row `index` of the sweep on show; ignored without a sweep or beyond its rows.
    void selectRow(std::size_t index);
    // The row nearest `x` on a chart's temperature axis; ignored without a sweep.
    void selectNearest(double x, TemperatureAxis axis);
    // The row on show; none without a sweep.
    std::optional<std::size_t> selectedRow() const;
    // The temperature the charts mark [K]: the row on show once a temperature has been chosen
    // or the sheet looked at, from then on for every run; none without a sweep.
    std::optional<double> markedTemperature() const;

  signals:
    // markedTemperature() changed or may have.
    void markChanged(std::optional<double> kelvin);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shows row `index` without counting it as anyone's choice.
    void showRow(std::size_t index);
    void draw();

    QSlider* slider_ = nullptr;
    TemperatureSpinBox* spin_ = nullptr;
    BandPictureView* picture_ = nullptr;
    QLabel* caption_ = nullptr;
    const FinishedSweep* sweep_ = nullptr;
    EnergyRange range_{};
    std::size_t row_ = 0;
    double chosenTemperature_ = 300.0;
    QWidget* sheet_ = nullptr;
    bool marked_ = false; // a temperature was chosen or the sheet shown
};

} // namespace quibrel::ui
