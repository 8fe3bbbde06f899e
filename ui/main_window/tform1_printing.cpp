// The shown sheet for a handout: printed, or saved as a PDF page. Chart sheets give their
// charts without the switches beneath them; every other sheet is given whole.
#include <QCoreApplication>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <stdexcept>
#include <vector>

#include "files/errors.h"
#include "files/file_messages.h"
#include "ui/main_window/Kq.h"
#include "ui/main_window/recent_folder.h"
#include "ui/printing/printed_inputs.h"
#include "ui/printing/sheet_pages.h"
#include "ui/toolkit/file_names.h"

namespace {

// Fine enough for paper, and the same for both ways out: a page prints as it saves.
constexpr int kPrintDotsPerInch = 300;

QString printingText(const char* text) {
    return QCoreApplication::translate("Printing", text);
}

// The part of a sheet a handout shows: the charts of the chart sheets, all of any other.
QRect printedArea(const TForm1& window, const QWidget* sheet) {
    if (sheet == window.TabSheet2) {
        return window.Panel5->geometry(); // both charts, or the merged one, lie within it
    }
    if (sheet == window.TabSheet3) {
        return window.Chart3->geometry(); // the two Fermi charts share one place
    }
    return {};
}

std::vector<quibrel::ui::SheetPage> shownSheetPages(const TForm1& window) {
    QWidget* const sheet = window.PageControl1->currentWidget();
    const int index = window.PageControl1->currentIndex();
    const quibrel::FinishedSweep* const sweep = window.shownSweep();
    return {{window.PageControl1->tabText(index).trimmed(), sheet, printedArea(window, sheet),
             sweep != nullptr ? quibrel::ui::printedInputLines(sweep->settings) : QStringList()}};
}

} // namespace

void TForm1::Print1Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(kPrintDotsPerInch);
    printer.setDocName(QCoreApplication::applicationName());
    if (!dialogs_.choosePrinter(this, printer)) {
        return;
    }
    quibrel::ui::paintSheetPages(printer, shownSheetPages(*this));
}

void TForm1::SavePdf1Click() {
    // The name last saved under, or at first the folder last used.
    const QString start = !pdfName_.isEmpty() ? pdfName_ : quibrel::ui::recentFolder();
    const std::optional<quibrel::ui::ChosenFile> chosen = dialogs_.saveFileName(
        this, printingText(QT_TRANSLATE_NOOP("Printing", "PDF ファイル (*.pdf)")), start);
    if (!chosen) {
        return;
    }
    QString path = chosen->path;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
    }
    pdfName_ = path;
    QPdfWriter writer(path);
    writer.setTitle(QCoreApplication::applicationName());
    writer.setCreator(QStringLiteral("Quibrel"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kPrintDotsPerInch);
    if (!quibrel::ui::paintSheetPages(writer, shownSheetPages(*this))) {
        throw quibrel::FileError(quibrel::cannotCreateText(quibrel::ui::filePath(path)));
    }
}
