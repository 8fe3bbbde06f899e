// Measured data in the window: "測定データを開く..." and "測定データを消去", the markers over the
// charts and the fit window, all following one MeasuredData.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "commands/measured_data.h"
#include "commands/open_measured_command.h"
#include "ui/measured/fit_window.h"
#include "ui/measured/measured_markers.h"

class QWidget;

namespace quibrel::ui {

class Dialogs;

class MeasuredViews final : public QObject {
    Q_OBJECT
  public:
    // Markers on `charts`, the fit window owned by `owner`; columns the sweep tool does not name
    // are asked about with `ask` (the mapping dialog when empty). Everything given must outlive
    // this.
    MeasuredViews(QWidget& owner, MeasuredData& data, Dialogs& dialogs,
                  std::vector<MarkedChart> charts, FitWindowLinks links,
                  ColumnMappingQuestion ask = {});

    // "測定データを開く...": a file chosen in the open dialog, then openPath.
    void open();
    // Reads `path` and puts its table on show. A file that cannot be read or holds bad data
    // gets an error box naming the line and column, and nothing else changes; so does a
    // cancelled mapping, without a box. True when the table was put on show.
    bool openPath(const QString& path);
    // "測定データを消去".
    void clear();
    // The fit window, shown and raised.
    void showFitWindow();

    MeasuredMarkers& markers() { return *markers_; }
    FitWindow& fitWindow() { return *fitWindow_; }

  signals:
    // A table was put on show (its name) or cleared (empty).
    void tableChanged(const QString& name);

  private:
    QWidget& owner_;
    MeasuredData& data_;
    Dialogs& dialogs_;
    ColumnMappingQuestion ask_;
    std::unique_ptr<MeasuredMarkers> markers_;
    FitWindow* fitWindow_ = nullptr;
};

} // namespace quibrel::ui
