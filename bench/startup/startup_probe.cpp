// Starts the program as its entry does and quits right after the main window's first paint,
// so that a parent process can time process start to window shown.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "ui/program_windows.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"

namespace {

// Quits once the main window or any of its children has been painted.
class FirstPaint final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == Form1) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quibrel::ui::QtDialogs dialogs;
    quibrel::ui::installFontSubstitutions();
    const quibrel::ui::ProgramWindows windows(dialogs);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    Form1->show();
    return QApplication::exec();
}
