// The energy-band sheet エネルギー帯図, after 解析, and the ways to choose its temperature
// from the other sheets: a row of the results grid, a click on any carrier or Fermi-level chart.
#include <QChartView>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <optional>
#include <utility>

#include "analysis/nearest_row.h"
#include "results/chart_registry.h"
#include "ui/band_picture/band_picture_views.h"
#include "ui/charts/chart_view.h"
#include "ui/charts/temperature_marker.h"
#include "ui/main_window/Kq.h"
#include "ui/main_window/results_grid_view.h"
#include "ui/toolkit/tab_fit.h"

void TForm1::buildBandPictureSheet() {
    bandPicture_ = std::make_unique<quibrel::ui::BandPictureViews>(*BandPictureSheet, shelf_);
    // With this last sheet all tabs are in: they must fit the window without scroll arrows.
    quibrel::ui::fitTabsToWidth(*PageControl1);
    // Grid row k (k >= 1) holds the k-th temperature; row 0 the titles. Moving the current
    // cell with the keys chooses too.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.row() >= 1) {
                    bandPicture_->selectRow(static_cast<std::size_t>(current.row() - 1));
                }
            });
    using quibrel::TemperatureAxis;
    for (QChartView* const view : designedCharts()) {
        const TemperatureAxis axis =
            quibrel::chartRow(view->objectName().toStdString()).temperature;
        connect(qobject_cast<quibrel::ui::DragChartView*>(view),
                &quibrel::ui::DragChartView::leftClicked, this,
                [this, axis](QPointF value) { bandPicture_->selectNearest(value.x(), axis); });
        // The band picture's temperature, marked on the chart once the user has chosen one.
        auto* const marker = new quibrel::ui::TemperatureMarker(*view->chart());
        marker->setObjectName(QStringLiteral("TemperatureMarker"));
        connect(bandPicture_.get(), &quibrel::ui::BandPictureViews::markChanged, marker,
                [marker, axis](std::optional<double> kelvin) {
                    if (!kelvin) {
                        marker->mark(std::nullopt, QString());
                        return;
                    }
                    const double x = quibrel::chartX(axis, *kelvin);
                    marker->mark(x, QString::number(*kelvin, 'g', 6) + QStringLiteral(" K"));
                });
    }
}
