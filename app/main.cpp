// The program entry: the main window first, then the three help windows, hidden; a file named
// on the command line is opened once the OS family is confirmed.
#include <QApplication>
#include <csignal>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/start_arguments.h"
#include "ui/program_windows.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/error_report.h"
#include "ui/toolkit/fonts.h"

namespace {

std::vector<std::string_view> argumentsOf(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

} // namespace

int main(int argc, char** argv) {
    // Help and the version need no display: they are answered before Qt starts.
    const quibrel::StartRequest early = quibrel::readStartArguments(argumentsOf(argc, argv));
    if (early.action == quibrel::StartAction::Help) {
        std::cout << quibrel::usageText();
        return 0;
    }
    if (early.action == quibrel::StartAction::Version) {
        std::cout << "quibrel " QUIBREL_VERSION "\n";
        return 0;
    }
    // A save beyond a file-size limit must fail with its message, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication app(argc, argv);
    const quibrel::StartRequest request = quibrel::readStartArguments(argumentsOf(argc, argv));
    if (request.action == quibrel::StartAction::Refuse) {
        std::cerr << request.message << "\n" << quibrel::usageText();
        return quibrel::kStartUsageError;
    }
    quibrel::ui::QtDialogs dialogs;
    std::unique_ptr<quibrel::ui::ProgramWindows> windows;
    const bool started = quibrel::ui::runGuarded(dialogs, [&] {
        quibrel::ui::installFontSubstitutions();
        windows = std::make_unique<quibrel::ui::ProgramWindows>(dialogs);
        if (!request.file.empty()) {
            Form1->openWhenConfirmed(QString::fromLocal8Bit(request.file));
        }
        Form1->show();
    });
    if (!started) {
        return 1;
    }
    const int status = QApplication::exec();
    windows.reset();
    return status;
}
