// Every modal message box and file dialog of the program goes through Dialogs, so tests can
// answer them without a human.
#pragma once

#include <QString>
#include <optional>

#include "results/run_messages.h"

class QPrinter;
class QWidget;

namespace quibrel::ui {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// A file chosen in a save dialog, with the file type picked in its filter list.
struct ChosenFile {
    QString path;
    QString filter; // one entry of the dialog's filter list, as given
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Modal box owned by `owner` (nullptr: owned by the application). On a Yes/No box, Return
    // answers Yes and Escape No, whatever the desktop's order of the two buttons.
    virtual MessageAnswer message(QWidget* owner, const QString& text, const QString& caption,
                                  MessageButtons buttons, quibrel::MessageIcon icon) = 0;
    // The chosen path, or std::nullopt when cancelled. `filter` in Qt syntax; a list of file
    // types is separated by ";;". A typed name of a file that does not exist is taken too.
    // `initialName` may name a folder to start in.
    virtual std::optional<QString> openFileName(QWidget* owner, const QString& filter,
                                                const QString& initialName) = 0;
    // Replacing an existing file is not asked about, and no extension is added to the name.
    virtual std::optional<ChosenFile> saveFileName(QWidget* owner, const QString& filter,
                                                   const QString& initialName) = 0;
    // The print dialog for `printer`, which it sets up as the user chooses; false when
    // cancelled.
    virtual bool choosePrinter(QWidget* owner, QPrinter& printer) = 0;
};

// The production implementation: QMessageBox, QFileDialog and QPrintDialog.
class QtDialogs final : public Dialogs {
  public:
    MessageAnswer message(QWidget* owner, const QString& text, const QString& caption,
                          MessageButtons buttons, quibrel::MessageIcon icon) override;
    std::optional<QString> openFileName(QWidget* owner, const QString& filter,
                                        const QString& initialName) override;
    std::optional<ChosenFile> saveFileName(QWidget* owner, const QString& filter,
                                           const QString& initialName) override;
    bool choosePrinter(QWidget* owner, QPrinter& printer) override;
};

} // namespace quibrel::ui
