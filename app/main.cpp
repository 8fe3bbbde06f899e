// The program entry: the main window first, then the three help windows, hidden.
#include <QApplication>
#include <memory>

#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/error_report.h"
#include "ui/toolkit/fonts.h"
#include "ui/program_windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quibrel::ui::QtDialogs dialogs;
    std::unique_ptr<quibrel::ui::ProgramWindows> windows;
    quibrel::ui::runGuarded(dialogs, [&] {
        quibrel::ui::installFontSubstitutions();
        windows = std::make_unique<quibrel::ui::ProgramWindows>(dialogs);
        Form1->show();
        QApplication::exec();
    });
    windows.reset();
    return 0;
}
