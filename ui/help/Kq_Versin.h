// The version window: program title, version and credits. Modeless; closing hides it.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    // Builds the window hidden; `owner` may be nullptr (a top-level window of its own).
    explicit TAboutBox(QWidget* owner = nullptr);

    void OKButtonClick();
};

// Created at start-up after Form1; lives until the program ends.
extern TAboutBox* AboutBox;
