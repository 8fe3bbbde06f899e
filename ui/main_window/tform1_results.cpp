// The main window's result operations: the steps of a run as the window shows them, each
// forwarded to the result views; and the run itself on the inputs on show.
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include "results/run_messages.h"
#include "results/status_texts.h"
#include "ui/analysis/analysis_views.h"
#include "ui/band_picture/band_picture_views.h"
#include "ui/charts/result_charts.h"
#include "ui/main_window/Kq.h"
#include "ui/main_window/results_grid_view.h"
#include "ui/main_window/results_views.h"
#include "ui/toolkit/error_report.h"
#include "ui/toolkit/qt_text.h"

void TForm1::buildResultViews() {
    resultCharts_ = std::make_unique<quibrel::ui::ResultCharts>(designedCharts());
    const quibrel::ui::ResultsWidgets widgets{this,      RichEdit1,    Memo1,           StringGrid1,
                                              gridModel, ProgressBar1, StatusPanels[0], Edit9,
                                              Edit10,    Memo2};
    results_ = std::make_unique<quibrel::ui::ResultsViews>(widgets, *resultCharts_, parameterRecord,
                                                           osFamily_);
}

quibrel::RunInputs TForm1::inputsOnShow() const {
    return panel_.runInputs();
}

void TForm1::runOnInputs(quibrel::RunMode mode) {
    const quibrel::RunInputs inputs = inputsOnShow();
    // An error escaping the sweep must not leave its rows held back.
    const auto showHeldBack = qScopeGuard([this] { results_->publish(); });
    quibrel::runCommand(mode, inputs, *this);
}

void TForm1::prepareResults() {
    results_->prepare();
    clearResultsStatistics();
    shelf_.reset();
}

void TForm1::showRunMessage(quibrel::RunCheck check) {
    const quibrel::RunCheckMessage message = quibrel::runCheckMessage(check);
    dialogs_.message(this, quibrel::ui::translatedText(message.text),
                     quibrel::ui::translatedText(message.caption), quibrel::ui::MessageButtons::Ok,
                     message.icon);
}

void TForm1::showIntrinsicCarrier() {
    results_->showCarrierTexts(quibrel::carrierIntrinsicTexts());
}

void TForm1::showWorkingStatus(std::string_view text) {
    results_->showWorkingStatus(quibrel::ui::translatedText(text));
}

void TForm1::fillParameterRecord(const quibrel::RunSettings& settings) {
    results_->fillRecord(settings);
}

void TForm1::writeResultHeaders(const quibrel::RunSettings& settings) {
    results_->writeHeaders(settings.model.statistics);
    showResultsStatistics(settings.model.statistics);
}

void TForm1::setProgressMaximum(int maximum) {
    results_->setProgressMaximum(maximum);
}

void TForm1::showProgress(int position) {
    results_->showProgress(position);
}

void TForm1::showResultRow(int index, const quibrel::ResultRow& row,
                           const quibrel::RunParameters& parameters) {
    results_->showRow(index, row, parameters);
}

void TForm1::reportExpOverflow() {
    // The box runs its own event loop: what the sweep has solved so far is on show behind it.
    results_->publish();
    dialogs_.message(nullptr, quibrel::ui::qtText(quibrel::kExpOverflowText),
                     quibrel::ui::applicationTitle(), quibrel::ui::MessageButtons::Ok,
                     quibrel::MessageIcon::Error);
}

void TForm1::finishResults(std::string_view text) {
    results_->finish(quibrel::ui::translatedText(text));
}

void TForm1::clearResults() {
    results_->clear(quibrel::ui::translatedText(quibrel::kClearedStatus));
    clearResultsStatistics();
    shelf_.reset();
}

void TForm1::showCarrierType(double electrons, double holes) {
    results_->showCarrierType(electrons, holes);
}

void TForm1::showCarrierAwaiting() {
    results_->showCarrierTexts(quibrel::carrierAwaitingTexts());
}
