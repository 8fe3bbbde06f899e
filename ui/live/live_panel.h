// The live panel: sliders for the densities and levels of the dopant rows switched on, and for
// the band picture's temperature. While a slider moves, its edit shows the value and the
// charts, band picture and analysis follow a sweep that touches nothing else; let go, the
// slider presses Run, so the log, grid and status are those of a Run of the inputs on show.
//
// Moves coalesce: a move only asks for a sweep, and a sweep asked for while one is waiting
// is the same sweep, made once the event loop is idle with the inputs as they then are. A
// drag of any speed thus keeps at most one sweep waiting.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "commands/finished_sweep.h"
#include "commands/run_command.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace quibrel::ui {

// The window's controls and operations the panel works with. Row k (0 to 3: first donor,
// second donor, first acceptor, second acceptor) has a check box, a level edit and a density
// edit.
struct LiveWiring {
    std::array<QCheckBox*, 4> rowBoxes{};
    std::array<QLineEdit*, 4> levelEdits{};
    std::array<QLineEdit*, 4> densityEdits{};
    QPushButton* run = nullptr;
    // The inputs on show, as Run reads them.
    std::function<RunInputs()> inputs;
    // Draws a live sweep on the charts, band picture and analysis.
    std::function<void(const FinishedSweep&)> show;
    // Picks the band picture's temperature [K] (the row nearest it).
    std::function<void(double)> pickTemperature;
};

class LivePanel final : public QWidget {
    Q_OBJECT
  public:
    // A tool window of `owner`'s, hidden until shown. The wiring's controls must outlive it.
    LivePanel(LiveWiring wiring, QWidget* owner);

    // Sweeps tried for moving sliders so far (one that Run would refuse included).
    int sweepsMade() const { return sweeps_; }
    // Sets the sliders from the edits and shows the rows switched on.
    void followInputs();
    // The band picture's temperature moved elsewhere [K].
    void followTemperature(double kelvin);

  signals:
    // The panel came up or went, by its menu item or its own close button.
    void shownChanged(bool shown);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    struct Row {
        QLabel* name = nullptr;
        QSlider* density = nullptr;
        QLabel* densityValue = nullptr;
        QSlider* level = nullptr;
        QLabel* levelValue = nullptr;
    };
    void build();
    // A slider of row `row` moved to `position`: its edit shows the value; a drag asks for a
    // sweep, any other move (keys, wheel, a click beside the handle) runs.
    void moved(std::size_t row, bool density, int position);
    void released();
    void sweepNow();
    void writeValues(std::size_t row);

    LiveWiring wiring_;
    std::array<Row, 4> rows_{};
    QSlider* temperature_ = nullptr;
    QLabel* temperatureValue_ = nullptr;
    QTimer pending_;       // single shot: the one sweep waiting
    bool running_ = false; // a Run from a slider is under way
    bool following_ = false;
    int sweeps_ = 0;
};

} // namespace quibrel::ui
