// The fit window: which inputs to fit to the measured table, the fit's values with their
// standard errors and correlations, how it ended, its residuals against T, and 入力に反映,
// which puts the fitted values into the inputs so that Run reproduces the fit.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "commands/fit_command.h"
#include "commands/measured_data.h"

class QChartView;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quibrel::ui {

class Dialogs;

// What the window reads from the main window when it fits.
struct FitWindowLinks {
    std::function<RunInputs()> inputs;  // as Run would read them
    std::function<bool(int row)> rowOn; // dopant row 1 to 4 ticked
    std::function<double()> hallFactor; // the transport sheet's r_H
    InputTarget* target = nullptr;      // where 入力に反映 writes
};

class FitWindow final : public QWidget, public FitSink, public MeasuredDataObserver {
    Q_OBJECT
  public:
    // A top-level window (objectName "FitWindow") owned by `owner`; `data`, `dialogs` and the
    // links' target must outlive it.
    FitWindow(MeasuredData& data, Dialogs& dialogs, FitWindowLinks links, QWidget* owner);

    // Shows the window with the inputs of the ticked rows offered.
    void showForInputs();
    // The fit button: fits the ticked inputs (ND1 and ΔED1 ticked at first).
    void fit();
    // 入力に反映: the last fit's values into the inputs.
    void applyToInputs();
    void setVaried(FitParameter parameter, bool varied);
    const std::optional<FitResult>& result() const { return result_; }

    void showFitProgress(int evaluations) override;
    void showFit(const FitResult& result) override;
    void refuseFit(std::string_view message) override;
    void measuredDataChanged(const MeasuredData& data) override;

  signals:
    // The inputs took the fitted values.
    void applied();

  private:
    void showNoFit();
    void drawResiduals(const FitResult& result);

    const MeasuredData& data_;
    Dialogs& dialogs_;
    FitWindowLinks links_;
    std::array<QCheckBox*, 8> vary_{};
    QLabel* table_ = nullptr;
    QPushButton* fitButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* values_ = nullptr;
    QTableWidget* correlation_ = nullptr;
    QChartView* residuals_ = nullptr;
    std::optional<FitResult> result_;
};

} // namespace quibrel::ui
