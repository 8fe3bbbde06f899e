// The window of additionsHelpLines: like the usage window, a read-only text above a close
// button, larger and with a scroll bar since its text grows with the program. Modeless;
// closing hides it.
#pragma once

#include <QWidget>

namespace quibrel::ui {

class AdditionsHelpWindow : public QWidget {
    Q_OBJECT
  public:
    // Built hidden; `owner` may be nullptr (a top-level window of its own).
    explicit AdditionsHelpWindow(QWidget* owner = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace quibrel::ui
