// The energy-band sheet エネルギー帯図, after 解析, and the ways to choose its temperature
// from the other sheets: a row of the results grid, a click on any carrier or Fermi-level chart.
#include <QChartView>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <utility>

#include "analysis/nearest_row.h"
#include "ui/band_picture/band_picture_views.h"
#include "ui/charts/chart_view.h"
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
    const std::pair<QChartView*, TemperatureAxis> charts[] = {
        {Chart1, TemperatureAxis::Kelvin},        {Chart4, TemperatureAxis::Kelvin},
        {Chart8, TemperatureAxis::Kelvin},        {Chart3, TemperatureAxis::Kelvin},
        {Chart5, TemperatureAxis::InverseKelvin}, {Chart6, TemperatureAxis::InverseKelvin},
        {Chart7, TemperatureAxis::InverseKelvin}, {Chart2, TemperatureAxis::InverseKelvin}};
    for (const auto& chart : charts) {
        const TemperatureAxis axis = chart.second;
        connect(qobject_cast<quibrel::ui::DragChartView*>(chart.first),
                &quibrel::ui::DragChartView::leftClicked, this,
                [this, axis](QPointF value) { bandPicture_->selectNearest(value.x(), axis); });
    }
}
