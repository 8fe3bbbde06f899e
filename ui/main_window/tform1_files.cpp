// Open and Save: the file dialogs, then the load with its replay, or the save of the record.
#include <QDir>
#include <QFile>
#include <filesystem>

#include "commands/load_command.h"
#include "commands/save_command.h"
#include "results/run_messages.h"
#include "ui/main_window/Kq.h"
#include "ui/main_window/recent_folder.h"
#include "ui/toolkit/file_names.h"
#include "ui/toolkit/qt_text.h"

QString TForm1::dialogStart(const quibrel::ui::FileDialogDesign& dialog,
                            const quibrel::ui::FileDialogDesign& design) const {
    if (dialog.initialName != design.initialName) {
        return dialog.initialName;
    }
    const QString folder = quibrel::ui::recentFolder();
    if (folder.isEmpty()) {
        return design.initialName;
    }
    return design.initialName.isEmpty() ? folder : QDir(folder).filePath(design.initialName);
}

void TForm1::openAndReplay() {
    const std::optional<QString> chosen = dialogs_.openFileName(
        this, OpenDialog1.filter, dialogStart(OpenDialog1, quibrel::ui::openDialogDesign()));
    if (!chosen) {
        return;
    }
    quibrel::ui::rememberFolderOf(*chosen);
    openFile(quibrel::ui::filePath(*chosen));
}

void TForm1::openFile(const std::filesystem::path& path) {
    OpenDialog1.initialName = quibrel::ui::fileName(path);
    quibrel::loadParameterFile(path, *this);
    runOnInputs(quibrel::RunMode::Replay);
}

void TForm1::saveRecord() {
    // A record emptied by Clear or by a stopped run holds nothing that Open could give back.
    if (quibrel::nothingToSave(parameterRecord)) {
        const quibrel::RunCheckMessage& box = quibrel::kNothingToSaveMessage;
        dialogs_.message(this, quibrel::ui::translatedText(box.text),
                         quibrel::ui::translatedText(box.caption), quibrel::ui::MessageButtons::Ok,
                         box.icon);
        return;
    }
    const std::optional<quibrel::ui::ChosenFile> chosen = dialogs_.saveFileName(
        this, SaveDialog1.filter, dialogStart(SaveDialog1, quibrel::ui::saveDialogDesign()));
    if (!chosen) {
        return;
    }
    SaveDialog1.initialName = chosen->path;
    quibrel::ui::rememberFolderOf(chosen->path);
    quibrel::saveParameterRecord(quibrel::ui::filePath(chosen->path), parameterRecord);
}

void TForm1::Open1Click() {
    openAndReplay();
}

void TForm1::Open2Click() {
    openAndReplay();
}

void TForm1::S1Click() {
    saveRecord();
}

void TForm1::N7Click() {
    saveRecord();
}
