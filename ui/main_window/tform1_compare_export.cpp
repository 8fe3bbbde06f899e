// Beside the designed commands: runs kept for comparison on every chart and the analysis sheet,
// and the shown results saved as CSV. Both menus offer the three, in a group of their own
// between the designed saving items and what follows them.
#include <QAction>
#include <QChartView>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "commands/export_command.h"
#include "results/analysis_texts.h"
#include "results/compare_export_texts.h"
#include "results/run_label.h"
#include "ui/analysis/analysis_views.h"
#include "ui/charts/comparison_curves.h"
#include "ui/main_window/Kq.h"
#include "ui/toolkit/control_events.h"
#include "ui/toolkit/file_names.h"
#include "ui/toolkit/qt_text.h"

namespace {

using Handler = void (TForm1::*)();

} // namespace

quibrel::ui::FileDialogDesign TForm1::csvDialogDesign() {
    return {quibrel::ui::qtText(quibrel::kCsvFilter),
            quibrel::ui::qtText(quibrel::kCsvInitialName)};
}

void TForm1::buildCompareAndExport() {
    comparison_ = std::make_unique<quibrel::ui::ComparisonCurves>(
        std::vector<QChartView*>{Chart1, Chart2, Chart3, Chart4, Chart5, Chart6, Chart7, Chart8});

    const auto item = [this](QMenu* menu, QAction* before, const QString& name,
                             std::string_view caption, Handler handler) {
        auto* const action = new QAction(quibrel::ui::qtText(caption), menu);
        action->setObjectName(name);
        menu->insertAction(before, action);
        quibrel::ui::onClick(dialogs_, action, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    const auto group = [&item](QMenu* menu, QAction* before, int number) {
        const QString n = QString::number(number);
        QAction* const separator = menu->insertSeparator(before);
        separator->setObjectName(QStringLiteral("CompareExportSeparator") + n);
        return std::array<QAction*, 3>{
            item(menu, before, QStringLiteral("ExportCsv") + n, quibrel::kExportCsvCaption,
                 number == 1 ? &TForm1::ExportCsv1Click : &TForm1::ExportCsv2Click),
            item(menu, before, QStringLiteral("KeepForComparison") + n,
                 quibrel::kKeepForComparisonCaption,
                 number == 1 ? &TForm1::KeepForComparison1Click : &TForm1::KeepForComparison2Click),
            item(menu, before, QStringLiteral("ClearComparison") + n,
                 quibrel::kClearComparisonCaption,
                 number == 1 ? &TForm1::ClearComparison1Click : &TForm1::ClearComparison2Click)};
    };
    auto* const file = MainMenu1->findChild<QMenu*>(QStringLiteral("File1"));
    const auto main = group(file, file->findChild<QAction*>(QStringLiteral("N1")), 1);
    ExportCsv1 = main[0];
    KeepForComparison1 = main[1];
    ClearComparison1 = main[2];
    const auto popup = group(PopupMenu1, PopupMenu1->findChild<QAction*>(QStringLiteral("N8")), 2);
    ExportCsv2 = popup[0];
    KeepForComparison2 = popup[1];
    ClearComparison2 = popup[2];
    showComparisonState();
}

void TForm1::keepForComparison() {
    const quibrel::FinishedSweep* const sweep = shownSweep();
    if (sweep == nullptr) {
        return; // the items are disabled then
    }
    const std::string label = quibrel::runLabel(sweep->parameters, sweep->statistics);
    const bool dropped = comparison_->keep(quibrel::ui::qtText(label), sweep->rows);
    if (dropped) {
        keptEstimates_.pop_front();
    }
    keptEstimates_.push_back({label, sweep->analysis});
    setStatusPanelText(
        0, quibrel::ui::qtText(quibrel::keptRunStatus(
               label, comparison_->count(), quibrel::ui::ComparisonCurves::kLimit, dropped)));
    showComparisonState();
}

void TForm1::clearComparison() {
    comparison_->clear();
    keptEstimates_.clear();
    setStatusPanelText(0, quibrel::ui::qtText(quibrel::kComparisonClearedStatus));
    showComparisonState();
}

void TForm1::showComparisonState() {
    const bool shown = shownSweep() != nullptr;
    const bool kept = !keptEstimates_.empty();
    for (QAction* const keep : {KeepForComparison1, KeepForComparison2}) {
        keep->setEnabled(shown);
    }
    for (QAction* const clear : {ClearComparison1, ClearComparison2}) {
        clear->setEnabled(kept);
    }
    const std::string shownLabel =
        shown ? quibrel::runLabel(shownSweep()->parameters, shownSweep()->statistics) +
                    std::string(quibrel::shownRunMark())
              : std::string();
    comparison_->setShownRun(quibrel::ui::qtText(shownLabel));
    std::vector<quibrel::NamedAnalysis> runs;
    if (kept) {
        if (shown) {
            runs.push_back({shownLabel, &shownSweep()->analysis});
        }
        for (const KeptEstimates& estimates : keptEstimates_) {
            runs.push_back({estimates.label, &estimates.analysis});
        }
    }
    analysis_->showComparison(runs);
}

void TForm1::exportCsv() {
    const quibrel::FinishedSweep* const sweep = shownSweep();
    if (sweep == nullptr) {
        const quibrel::RunCheckMessage& box = quibrel::kNoResultsToExport;
        dialogs_.message(this, quibrel::ui::qtText(box.text), quibrel::ui::qtText(box.caption),
                         quibrel::ui::MessageButtons::Ok, box.icon);
        return;
    }
    // Like Save: the name last chosen, or at first the designed name in the folder last used.
    const std::optional<quibrel::ui::ChosenFile> chosen =
        dialogs_.saveFileName(this, csvDialog_.filter, dialogStart(csvDialog_, csvDialogDesign()));
    const auto notSaved = [this] {
        setStatusPanelText(0, quibrel::ui::qtText(quibrel::kCsvNotSavedStatus));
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
        const quibrel::ui::MessageAnswer answer =
            dialogs_.message(this, quibrel::ui::qtText(quibrel::csvReplaceQuestion(path)),
                             quibrel::ui::qtText(quibrel::kCsvReplaceCaption),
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
        setStatusPanelText(0, quibrel::ui::qtText(quibrel::kCsvFailedStatus));
        throw;
    }
    setStatusPanelText(0, quibrel::ui::qtText(quibrel::kCsvSavedStatus));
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
