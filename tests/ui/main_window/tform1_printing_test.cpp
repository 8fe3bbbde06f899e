// The shown sheet printed or saved as PDF: one page for the sheet on show, whichever it is,
// carrying the inputs of the run on show as text; the print dialog and the save dialog answered
// or cancelled. The pages are read back with poppler's pdfinfo and pdftotext.
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "tests/ui/support/main_window_fixture.h"

namespace quibrel::ui::testing {
namespace {

// The standard output of `program` on `file`, or "(failed)".
QString poppler(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromLatin1(program), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QStringLiteral("(failed)");
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    const QString info = poppler("pdfinfo", {pdf});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Pages:"))) {
            return line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

// Without white space, ideographic spaces included (PDF text is placed glyph by glyph), and
// with the wave dash pdftotext reads for a full-width tilde.
QString squeezed(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(space).replace(QChar(0xFF5E), QChar(0x301C));
}

QString pageText(const QString& pdf) {
    return squeezed(poppler(
        "pdftotext", {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
}

class PrintingTheSheet : public FileWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window->show();
        confirmOsFamily(1);
    }
    // Si, donor 39 meV at 1E16 and acceptor 45 meV at 1E15, 10 K to 700 K by 10 K.
    void runCase() {
        switchOn(window->CheckBox1, window->Edit1, "39", window->Edit5, "1e16");
        switchOn(window->CheckBox3, window->Edit3, "45", window->Edit7, "1e15");
        setTemperatures("10", "700", "10");
        run();
    }
    void expectInputs(const QString& text) const {
        for (const char* input :
             {"試料：Si", "ボルツマン統計", "温度：10K～700K、刻み10K",
              "ドナー1：⊿ED1=39meV、ND1=1E16cm^-3", "アクセプタ1：⊿EA1=45meV、NA1=1E15cm^-3"}) {
            EXPECT_TRUE(text.contains(squeezed(QString::fromUtf8(input))))
                << input << "\n in: " << text.toStdString();
        }
        EXPECT_FALSE(text.contains(QStringLiteral("ドナー2"))) << "a row that is off";
    }
};

TEST_F(PrintingTheSheet, TheFileMenuOffersBothAfterItsOwnSeparator) {
    EXPECT_EQ(find<QAction>("Print1")->text(), QStringLiteral("印刷..."));
    EXPECT_EQ(find<QAction>("SavePdf1")->text(), QStringLiteral("PDFで保存..."));
    EXPECT_EQ(find<QAction>("Print1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_TRUE(find<QAction>("PrintSeparator1")->isSeparator());
}

TEST_F(PrintingTheSheet, EachSheetSavesAsOnePageWithItsNameAndTheRunsInputs) {
    runCase();
    for (int index = 0; index < window->PageControl1->count(); ++index) {
        const QString name = window->PageControl1->tabText(index).trimmed();
        SCOPED_TRACE(name.toStdString());
        window->PageControl1->setCurrentIndex(index);
        QApplication::processEvents(); // the sheet is seen before it is printed
        const QString file = path("sheet") + QString::number(index); // ".pdf" is added
        dialogs.fileAnswers.push_back(file);
        find<QAction>("SavePdf1")->trigger();
        ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.back().text.toStdString();
        EXPECT_EQ(dialogs.saveRequests.back().filter, QStringLiteral("PDF ファイル (*.pdf)"));
        EXPECT_EQ(pageCount(file + QStringLiteral(".pdf")), 1);
        const QString text = pageText(file + QStringLiteral(".pdf"));
        EXPECT_TRUE(text.startsWith(squeezed(name))) << text.toStdString();
        expectInputs(text);
    }
    // The charts come with their titles.
    window->PageControl1->setCurrentWidget(window->TabSheet3);
    dialogs.fileAnswers.push_back(path("fermi.pdf"));
    find<QAction>("SavePdf1")->trigger();
    EXPECT_TRUE(pageText(path("fermi.pdf")).contains(squeezed(window->Chart3->chart()->title())));
    EXPECT_EQ(dialogs.saveRequests.back().initialName, path("sheet6.pdf")) << "the last name";
}

TEST_F(PrintingTheSheet, PrintGoesThroughThePrintDialogAndACancelPrintsNothing) {
    runCase();
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    QApplication::processEvents();
    find<QAction>("Print1")->trigger();
    EXPECT_EQ(dialogs.printRequests.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());

    dialogs.printAnswers.push_back(path("printed.pdf"));
    find<QAction>("Print1")->trigger();
    EXPECT_EQ(pageCount(path("printed.pdf")), 1);
    const QString text = pageText(path("printed.pdf"));
    EXPECT_TRUE(text.contains(squeezed(window->Chart1->chart()->title()))) << text.toStdString();
    expectInputs(text);
}

TEST_F(PrintingTheSheet, WithoutARunThePageHasNoInputsAndACancelledSaveWritesNothing) {
    find<QAction>("SavePdf1")->trigger(); // cancelled
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    dialogs.fileAnswers.push_back(path("empty.pdf"));
    find<QAction>("SavePdf1")->trigger();
    EXPECT_EQ(pageCount(path("empty.pdf")), 1);
    EXPECT_FALSE(pageText(path("empty.pdf")).contains(QStringLiteral("試料：")));

    dialogs.fileAnswers.push_back(path("missing/folder.pdf"));
    find<QAction>("SavePdf1")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages.front().text.startsWith(QStringLiteral("ファイル ")));
    EXPECT_TRUE(dialogs.messages.front().text.contains(QStringLiteral("を作成できません")));
}

} // namespace
} // namespace quibrel::ui::testing
