// Beside the designed commands: runs kept for comparison on every chart and the analysis sheet,
// and the shown results saved as CSV, offered by both menus (see the menu table).
#include <QAction>
#include <QChartView>
#include <filesystem>

#include "commands/export_command.h"
#include "results/compare_export_texts.h"
#include "ui/charts/comparison_curves.h"
#include "ui/main_window/Kq.h"
#include "ui/main_window/shelf_actions.h"
#include "ui/toolkit/control_events.h"
#include "ui/toolkit/file_names.h"
#include "ui/toolkit/qt_text.h"

quibrel::ui::FileDialogDesign TForm1::csvDialogDesign() {
    return {quibrel::ui::translatedText(quibrel::kCsvFilter),
            quibrel::ui::qtText(quibrel::kCsvInitialName)};
}

void TForm1::buildCompareAndExport() {
    comparison_ = std::make_unique<quibrel::ui::ComparisonCurves>(designedCharts(), shelf_);

    shelfActions_ = std::make_unique<quibrel::ui::ShelfActions>(
        std::vector<QAction*>{KeepForComparison1, KeepForComparison2},
        std::vector<QAction*>{ClearComparison1, ClearComparison2}, shelf_);
}

void TForm1::keepForComparison() {
    const quibrel::ShelfChange change = shelf_.keep(quibrel::ui::programTexts());
    if (!change.kept) {
        return; // nothing on show: the items are disabled then
    }
    setStatusPanelText(
        0, quibrel::ui::qtText(quibrel::keptRunStatus(
               shelf_.kept().back().label, shelf_.kept().size(), quibrel::RunShelf::kLimit,
               change.dropped, quibrel::ui::programTexts())));
}

void TForm1::clearComparison() {
    shelf_.clear();
    setStatusPanelText(0, quibrel::ui::translatedText(quibrel::kComparisonClearedStatus));
}

void TForm1::exportCsv() {
    const quibrel::FinishedSweep* const sweep = shelf_.shown();
    if (sweep == nullptr) {
        const quibrel::RunCheckMessage& box = quibrel::kNoResultsToExport;
        dialogs_.message(this, quibrel::ui::translatedText(box.text),
                         quibrel::ui::translatedText(box.caption), quibrel::ui::MessageButtons::Ok,
                         box.icon);
        return;
    }
    // Like Save: the name last chosen, or at first the designed name in the folder last used.
    const std::optional<quibrel::ui::ChosenFile> chosen =
        dialogs_.saveFileName(this, csvDialog_.filter, dialogStart(csvDialog_, csvDialogDesign()));
    const auto notSaved = [this] {
        setStatusPanelText(0, quibrel::ui::translatedText(quibrel::kCsvNotSavedStatus));
    };
    if (!chosen) {
        notSaved();
        return;
    }
    const std::filesystem::path path =
        quibrel::withCsvExtension(quibrel::ui::filePath(chosen->path));
    csvDialog_.initialName = quibrel::ui::fileName(path);
    // Unlike the designed Save, which replaces its file silently: the extension is added after
    // the dialog, so the dialog never saw the name that is written.
    std::error_code unknown;
    if (std::filesystem::exists(path, unknown) && !std::filesystem::is_directory(path, unknown)) {
        const quibrel::ui::MessageAnswer answer = dialogs_.message(
            this,
            quibrel::ui::qtText(quibrel::csvReplaceQuestion(path, quibrel::ui::programTexts())),
            quibrel::ui::translatedText(quibrel::kCsvReplaceCaption),
            quibrel::ui::MessageButtons::YesNo, quibrel::MessageIcon::Warning);
        if (answer != quibrel::ui::MessageAnswer::Yes) {
            notSaved();
            return;
        }
    }
    try {
        quibrel::exportResultsCsv(path, sweep->rows);
    } catch (...) {
        // The error report says why; the status bar must not go on telling of an earlier save.
        setStatusPanelText(0, quibrel::ui::translatedText(quibrel::kCsvFailedStatus));
        throw;
    }
    setStatusPanelText(0, quibrel::ui::translatedText(quibrel::kCsvSavedStatus));
}

void TForm1::KeepForComparison1Click() {
    keepForComparison();
}

void TForm1::KeepForComparison2Click() {
    keepForComparison();
}

void TForm1::ClearComparison1Click() {
    clearComparison();
}

void TForm1::ClearComparison2Click() {
    clearComparison();
}

void TForm1::ExportCsv1Click() {
    exportCsv();
}

void TForm1::ExportCsv2Click() {
    exportCsv();
}
