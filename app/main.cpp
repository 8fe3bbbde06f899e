// The program entry: the main window first, then the three help windows, hidden.
#include <QApplication>
#include <memory>

#include "ui/Kq.h"
#include "ui/Kq_Versin.h"
#include "ui/Kq_kousin.h"
#include "ui/Kq_siyou.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/fonts.h"

namespace {

// The help windows may still be open when the main window closes; they must not keep the
// program running, since closing the main window ends it.
void leaveQuittingToMainWindow(QWidget* window) {
    window->setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quibrel::ui::QtDialogs dialogs;
    std::unique_ptr<TForm1> mainWindow;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm2> historyWindow;
    std::unique_ptr<TForm3> usageWindow;

    quibrel::ui::runGuarded(dialogs, [&] {
        quibrel::ui::installFontSubstitutions();
        mainWindow = std::make_unique<TForm1>(dialogs);
        Form1 = mainWindow.get();
        aboutBox = std::make_unique<TAboutBox>();
        AboutBox = aboutBox.get();
        historyWindow = std::make_unique<TForm2>();
        Form2 = historyWindow.get();
        usageWindow = std::make_unique<TForm3>();
        Form3 = usageWindow.get();
        for (QWidget* const help : {static_cast<QWidget*>(AboutBox), static_cast<QWidget*>(Form2),
                                    static_cast<QWidget*>(Form3)}) {
            leaveQuittingToMainWindow(help);
        }
        Form1->show();
        QApplication::exec();
    });

    Form3 = nullptr;
    Form2 = nullptr;
    AboutBox = nullptr;
    Form1 = nullptr;
    usageWindow.reset();
    historyWindow.reset();
    aboutBox.reset();
    mainWindow.reset();
    return 0;
}
