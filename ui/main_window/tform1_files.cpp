// Open and Save: the file dialogs, then the load with its replay, or the save of the record.
#include <QFile>
#include <filesystem>

#include "commands/load_command.h"
#include "commands/save_command.h"
#include "ui/main_window/Kq.h"

namespace {

// File names reach the file system in its own encoding.
std::filesystem::path toPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

} // namespace

void TForm1::openAndReplay() {
    const std::optional<QString> chosen =
        dialogs_.openFileName(this, OpenDialog1.filter, OpenDialog1.initialName);
    if (!chosen) {
        return;
    }
    openFile(*chosen);
}

void TForm1::openFile(const QString& path) {
    OpenDialog1.initialName = path;
    quibrel::loadParameterFile(toPath(path), *this);
    runOnInputs(quibrel::RunMode::Replay);
}

void TForm1::saveRecord() {
    const std::optional<quibrel::ui::ChosenFile> chosen =
        dialogs_.saveFileName(this, SaveDialog1.filter, SaveDialog1.initialName);
    if (!chosen) {
        return;
    }
    SaveDialog1.initialName = chosen->path;
    quibrel::saveParameterRecord(toPath(chosen->path), parameterRecord);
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
