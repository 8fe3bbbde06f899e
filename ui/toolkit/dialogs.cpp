#include "ui/toolkit/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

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
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    // Escape or the close box on a Yes/No box counts as No: the program only knows Yes and No.
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<QString> QtDialogs::openFileName(QWidget* owner, const QString& filter,
                                               const QString& initialName) {
    return chosenPath(QFileDialog::getOpenFileName(owner, QString(), initialName, filter));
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

} // namespace quibrel::ui
