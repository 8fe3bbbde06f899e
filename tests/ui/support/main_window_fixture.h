// A main window with its dialogs answered by FakeDialogs, and the few steps most window tests
// take: confirming the OS family, switching a dopant row on, typing the temperatures.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "tests/support/worked_example.h"
#include "tests/ui/support/fake_dialogs.h"
#include "ui/main_window/Kq.h"
#include "ui/main_window/recent_folder.h"
#include "ui/main_window/results_grid_view.h"

namespace quibrel::ui::testing {

// The worked example's 47 bytes, as Qt reads them from a file.
inline QByteArray workedExampleBytes() {
    return QByteArray::fromStdString(quibrel::testing::kWorkedExampleFile);
}

class MainWindowTest : public ::testing::Test {
  protected:
    // Every test starts as a first start: no folder remembered from an earlier one.
    void SetUp() override {
        forgetRecentFolder();
        window = std::make_unique<TForm1>(dialogs);
    }

    template <class W = QWidget> W* find(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }

    // Picks the family (1: 9x, 2: NT) and confirms it with Yes; the box is forgotten.
    void confirmOsFamily(int family) {
        find<QRadioButton>(family == 1 ? "RadioButton6" : "RadioButton7")->setChecked(true);
        dialogs.answers.push_back(MessageAnswer::Yes);
        window->Button5->click();
        dialogs.messages.clear();
    }

    // Ticks a dopant row's box and then types its level and density, as a user would.
    static void switchOn(QCheckBox* box, QLineEdit* level, const char* levelText,
                         QLineEdit* density, const char* densityText) {
        box->setChecked(true);
        level->setText(QString::fromLatin1(levelText));
        density->setText(QString::fromLatin1(densityText));
    }

    void setTemperatures(const char* start, const char* end, const char* step) const {
        window->Edit11->setText(QString::fromLatin1(start));
        window->Edit12->setText(QString::fromLatin1(end));
        window->Edit13->setText(QString::fromLatin1(step));
    }

    // Si, donor 39 meV at 1E16 and acceptor 45 meV at 1E15, 10 K to 700 K by 1 K.
    void enterDonorAcceptorCase() const {
        switchOn(window->CheckBox1, window->Edit1, "39", window->Edit5, "1e16");
        switchOn(window->CheckBox3, window->Edit3, "45", window->Edit7, "1e15");
        setTemperatures("10", "700", "1");
    }

    // The text of the log the OS family names, lines joined by '\n'.
    QString logText() const {
        return window->OsFamily() == 1 ? window->RichEdit1->toPlainText()
                                       : window->Memo1->toPlainText();
    }

    void run() const { window->Button1->click(); }

    FakeDialogs dialogs;
    std::unique_ptr<TForm1> window;
};

// A main window whose file commands work on real files in a scratch folder.
class FileWindowTest : public MainWindowTest {
  protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // The file's bytes, or "(missing)".
    static QByteArray bytes(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }

    static void write(const QString& file, const QByteArray& contents) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }

    // Save and Open from the main menu, the dialog answered with `file`.
    void save(const QString& file) {
        dialogs.fileAnswers.push_back(file);
        find<QAction>("S1")->trigger();
    }
    void open(const QString& file) {
        dialogs.fileAnswers.push_back(file);
        find<QAction>("Open1")->trigger();
    }

    QTemporaryDir folder;
};

} // namespace quibrel::ui::testing
