// The analysis sheet 解析, after the four designed sheets, and the analysis drawn on the
// result charts: they show the run on the shelf, filled when a run or replay completes and
// emptied with the other results.
#include <QChartView>

#include "results/chart_registry.h"
#include "ui/analysis/analysis_views.h"
#include "ui/band_picture/band_picture_views.h"
#include "ui/main_window/Kq.h"

void TForm1::buildAnalysisSheet() {
    quibrel::ui::AnalysisCharts charts;
    for (QChartView* const view : designedCharts()) {
        charts.push_back({view->chart(), &quibrel::chartRow(view->objectName().toStdString())});
    }
    analysis_ = std::make_unique<quibrel::ui::AnalysisViews>(*AnalysisSheet, charts, shelf_);
}

void TForm1::showFinishedSweep(const quibrel::FinishedSweep& sweep) {
    shelf_.show(sweep);
}
