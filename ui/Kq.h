// The main window: inputs, results log and grid, charts, formulas, settings and menus.
#pragma once

#include <QMainWindow>

#include "ui/dialogs.h"

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds every control from the window design, then sets the start-up state: the
    // OS-family panel up, Si selected. `dialogs` answers every modal box and file dialog and
    // must outlive the window.
    explicit TForm1(quibrel::ui::Dialogs& dialogs, QWidget* owner = nullptr);
    ~TForm1() override;

    // 1: the rich-text box is the results log; 2: the plain one.
    int OsFamily = 1;
    // The platform code of the last confirmation answer: 6 (Yes) or 7 (No); 0 before any.
    int ConfirmAnswer = 0;

    // (handlers are declared here as the window grows)
};

// The application's main window, created first; closing it ends the program.
extern TForm1* Form1;
