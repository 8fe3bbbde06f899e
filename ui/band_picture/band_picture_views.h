// The energy-band sheet (エネルギー帯図): a slider and a spin box over the temperatures of the
// run a RunShelf has on show, the picture of the chosen one and its caption. The grid and the
// charts choose temperatures here too; every way of choosing lands on the same row and moves the
// others.
#pragma once

#include <QObject>
#include <cstddef>
#include <optional>

#include "analysis/band_picture.h"
#include "analysis/nearest_row.h"
#include "commands/run_shelf.h"

class QLabel;
class QSlider;
class QWidget;

namespace quibrel::ui {

class BandPictureView;
class TemperatureSpinBox;

class BandPictureViews final : public QObject, public RunShelfObserver {
    Q_OBJECT
  public:
    // Builds the controls inside `sheet` (objectNames BandTemperatureSlider,
    // BandTemperatureSpin, BandPicture, BandPictureCaption) and shows the sheet as it is
    // before any run: the hint, the controls disabled. Draws the run `shelf` has on show from
    // now on; the shelf must outlive this object.
    BandPictureViews(QWidget& sheet, RunShelf& shelf);

    // A new run on show is drawn at the temperature nearest the one chosen last (300 K before
    // any choice); without one the sheet is as before any run, the temperature chosen last
    // remembered.
    void shelfChanged(const RunShelf& shelf, const ShelfChange& change) override;

    // Row `index` of the sweep on show; ignored without a sweep or beyond its rows.
    void selectRow(std::size_t index);
    // The row nearest `x` on a chart's temperature axis; ignored without a sweep.
    void selectNearest(double x, TemperatureAxis axis);
    // The row on show; none without a sweep.
    std::optional<std::size_t> selectedRow() const;

  private:
    void show(const FinishedSweep& sweep);
    void clear();
    // The shelf's run on show when it has rows to draw.
    const FinishedSweep* sweep() const;
    void draw(const FinishedSweep& shown);

    QSlider* slider_ = nullptr;
    TemperatureSpinBox* spin_ = nullptr;
    BandPictureView* picture_ = nullptr;
    QLabel* caption_ = nullptr;
    const RunShelf& shelf_;
    EnergyRange range_{};
    std::size_t row_ = 0;
    double chosenTemperature_ = 300.0;
};

} // namespace quibrel::ui
