// The analysis sheet 解析, after the four designed sheets, and the analysis drawn on the
// result charts: they show the run on the shelf, filled when a run or replay completes and
// emptied with the other results.
#include <QChartView>

#include "ui/analysis/analysis_views.h"
#include "ui/band_picture/band_picture_views.h"
#include "ui/main_window/Kq.h"

void TForm1::buildAnalysisSheet() {
    const quibrel::ui::AnalysisCharts charts{Chart1->chart(), Chart4->chart(), Chart8->chart(),
                                             Chart3->chart(), Chart5->chart(), Chart6->chart(),
                                             Chart7->chart(), Chart2->chart()};
    analysis_ = std::make_unique<quibrel::ui::AnalysisViews>(*AnalysisSheet, charts, shelf_);
}

void TForm1::showFinishedSweep(const quibrel::FinishedSweep& sweep) {
    shelf_.show(sweep);
}
