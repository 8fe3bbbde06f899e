// The usage window. Modeless; closing hides it.
#pragma once

#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT
  public:
    // Builds the window hidden; `owner` may be nullptr (a top-level window of its own).
    explicit TForm3(QWidget* owner = nullptr);

    void Button1Click();
};

// Created at start-up after Form2; lives until the program ends.
extern TForm3* Form3;
