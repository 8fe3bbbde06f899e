// The update-history window. Modeless; closing hides it.
#pragma once

#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    // Builds the window hidden; `owner` may be nullptr (a top-level window of its own).
    explicit TForm2(QWidget* owner = nullptr);

    void Button1Click();
};

// Created at start-up after AboutBox; lives until the program ends.
extern TForm2* Form2;
