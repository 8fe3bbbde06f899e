#include "ui/toolkit/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace quibrel::ui {

namespace {

QMessageBox::Icon boxIcon(const quibrel::MessageIcon icon) {
    switch (icon) {
    case quibrel::MessageIcon::Error:
        return QMessageBox::Critical;
    case quibrel::MessageIcon::Warning:
        return QMessageBox::Warning;
    case quibrel::MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

std::optional<QString> chosenPath(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

} // namespace

MessageAnswer QtDialogs::message(QWidget* owner, const QString& text, const QString& caption,
                                 const MessageButtons buttons, const quibrel::MessageIcon icon) {
    const QMessageBox::StandardButtons shown = buttons == MessageButtons::YesNo
                                                   ? (QMessageBox::Yes | QMessageBox::No)
                                                   : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(boxIcon(icon), caption, text, shown, owner);
    if (buttons == MessageButtons::YesNo) {
        // Return answers Yes and Escape No whatever order the desktop lays the buttons out
        // in: under GNOME's order No comes first and would otherwise take the focus.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    // The close box on a Yes/No box counts as No: the program only knows Yes and No.
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<QString> QtDialogs::openFileName(QWidget* owner, const QString& filter,
                                               const QString& initialName) {
    QFileDialog dialog(owner, QString(), initialName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is taken as well: the load then says that it
    // cannot open it. The desktops' own open dialogs accept existing files only.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return chosenPath(dialog.selectedFiles().constFirst());
}

std::optional<ChosenFile> QtDialogs::saveFileName(QWidget* owner, const QString& filter,
                                                  const QString& initialName) {
    QString chosenFilter;
    const QString path = QFileDialog::getSaveFileName(
        owner, QString(), initialName, filter, &chosenFilter, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return ChosenFile{path, chosenFilter};
}

bool QtDialogs::choosePrinter(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace quibrel::ui
