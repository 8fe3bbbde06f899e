#include "ui/measured/measured_views.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <filesystem>

#include "files/errors.h"
#include "results/measured_texts.h"
#include "ui/measured/column_mapping_dialog.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/error_report.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

namespace {} // namespace

MeasuredViews::MeasuredViews(QWidget& owner, MeasuredData& data, Dialogs& dialogs,
                             std::vector<MarkedChart> charts, FitWindowLinks links,
                             ColumnMappingQuestion ask)
    : QObject(&owner), owner_(owner), data_(data), dialogs_(dialogs), ask_(std::move(ask)),
      markers_(std::make_unique<MeasuredMarkers>(std::move(charts), data)) {
    setObjectName(QStringLiteral("MeasuredViews"));
    if (!ask_) {
        ask_ = [this](const MeasuredHeader& header) { return askColumnMapping(&owner_, header); };
    }
    fitWindow_ = new FitWindow(data, dialogs, std::move(links), &owner);
}

void MeasuredViews::open() {
    const std::optional<QString> path = dialogs_.openFileName(
        &owner_,
        QCoreApplication::translate("MeasuredViews",
                                    "測定データ (*.csv *.tsv *.txt *.dat);;すべてのファイル (*)"),
        QString());
    if (path) {
        openPath(*path);
    }
}

bool MeasuredViews::openPath(const QString& path) {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    try {
        if (!openMeasuredFile(file, ask_, data_)) {
            return false;
        }
    } catch (const MeasuredDataError& error) {
        dialogs_.message(&owner_, qtText(measuredDataMessage(error, programTexts())),
                         QCoreApplication::translate("MeasuredViews", " エラー < 測定データ >"),
                         MessageButtons::Ok, MessageIcon::Error);
        return false;
    } catch (const FileError& error) {
        dialogs_.message(&owner_, errorText(error),
                         QCoreApplication::translate("MeasuredViews", " エラー < 測定データ >"),
                         MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    emit tableChanged(QString::fromStdString(data_.name()));
    return true;
}

void MeasuredViews::clear() {
    data_.clear();
    emit tableChanged(QString());
}

void MeasuredViews::showFitWindow() {
    fitWindow_->showForInputs();
}

} // namespace quibrel::ui
