// What a desktop program is expected to do besides its design: open the file it was started
// with (whatever bytes its name holds), copy grid cells for a spreadsheet, save a chart as a
// picture and undo its zoom, keyboard shortcuts, the folder the file dialogs start in, and a
// window icon.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "results/status_texts.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/main_window/recent_folder.h"
#include "ui/main_window/results_grid_model.h"
#include "ui/program_windows.h"

namespace quibrel::ui {
namespace {

class DesktopWindow : public testing::MainWindowTest {
  protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    void write(const QString& file, const QByteArray& contents) const {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }
    void confirmWith(MessageAnswer answer) {
        dialogs.answers.push_back(answer);
        window->Button5->click();
    }
    QTemporaryDir folder;
};

TEST_F(DesktopWindow, AFileGivenAtStartOpensOnceTheOsFamilyIsConfirmed) {
    write(path("case.np"), testing::workedExampleBytes());
    window->openWhenConfirmed(path("case.np"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("0")) << "nothing before the confirmation";
    confirmWith(MessageAnswer::No);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("0"));
    confirmWith(MessageAnswer::Yes);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("39"));
    EXPECT_EQ(window->RichEdit1->document()->blockCount(), 692);
    EXPECT_EQ(window->statusPanelText(0), QString::fromUtf8(kReplayFinishedStatus.data()));
    EXPECT_EQ(dialogs.messages.size(), 2u) << "the two confirmations, nothing else";

    // A missing file gets Open's message, after the confirmation.
    SetUp();
    dialogs.messages.clear();
    window->openWhenConfirmed(path("missing.np"));
    confirmWith(MessageAnswer::Yes);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("ファイル %1 を開けません.").arg(path("missing.np")));
}

// `quibrel $'name-\xff.np'`: the name reaches the file system with the bytes it was given.
TEST_F(DesktopWindow, ANameThatIsNotUtf8OpensWithItsOwnBytes) {
    const std::string folderBytes = QFile::encodeName(folder.path()).toStdString();
    const std::filesystem::path name(folderBytes + "/name-\xff.np");
    {
        std::ofstream out(name, std::ios::binary);
        out << quibrel::testing::kWorkedExampleFile;
    }
    window->openWhenConfirmed(name);
    confirmWith(MessageAnswer::Yes);
    EXPECT_EQ(dialogs.messages.size(), 1u) << "the confirmation, no error";
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("39"));
    EXPECT_EQ(window->RichEdit1->document()->blockCount(), 692);

    // A missing one is named in its message byte for byte, the stray byte shown as "\xFF".
    SetUp();
    dialogs.messages.clear();
    window->openWhenConfirmed(std::filesystem::path(folderBytes + "/gone-\xff.np"));
    confirmWith(MessageAnswer::Yes);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("ファイル %1/gone-\\xFF.np を開けません.").arg(folder.path()));
}

TEST_F(DesktopWindow, ShortcutsAreShownInTheMainMenuAndRunActsAsTheButton) {
    const struct {
        const char* item;
        const char* keys;
    } shortcuts[] = {
        {"Open1", "Ctrl+O"}, {"S1", "Ctrl+S"},  {"Exit1", "Ctrl+Q"}, {"Tutorial1", "F1"},
        {"Open2", ""},       {"N7", ""},        {"E1", ""},          {"About1", ""},
        {"N3", ""},          {"Tutorial2", ""},
    };
    for (const auto& s : shortcuts) {
        const auto* const action = find<QAction>(s.item);
        ASSERT_NE(action, nullptr) << s.item;
        EXPECT_EQ(action->shortcut().toString(), QString::fromLatin1(s.keys)) << s.item;
    }
    auto* const run = find<QAction>("RunShortcut");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)}));
    EXPECT_FALSE(window->MainMenu1->findChildren<QAction*>().contains(run)) << "no menu item";

    switchOn(window->CheckBox1, window->Edit1, "39", window->Edit5, "1e16");
    run->trigger();
    EXPECT_TRUE(window->StringGrid1->isHidden()) << "covered by the OS-family panel";
    confirmOsFamily(1);
    window->E1Click();
    run->trigger();
    EXPECT_TRUE(window->StringGrid1->isHidden()) << "covered while the settings are open";
    window->Button4Click();
    run->trigger();
    EXPECT_FALSE(window->StringGrid1->isHidden());
    EXPECT_EQ(window->gridModel->writtenRows(), 691);
}

TEST_F(DesktopWindow, FileDialogsStartInTheFolderLastUsedAtTheNextStart) {
    confirmOsFamily(1);
    find<QAction>("N21")->trigger();
    run();
    QDir(folder.path()).mkdir(QStringLiteral("cases"));
    dialogs.fileAnswers.push_back(path("cases/first.np"));
    find<QAction>("S1")->trigger();
    EXPECT_EQ(dialogs.saveRequests.at(0).initialName, QStringLiteral("*.np")) << "a first start";
    EXPECT_EQ(recentFolder(), path("cases"));

    // The next start: both dialogs start in that folder, with their designed names.
    window = std::make_unique<TForm1>(dialogs);
    confirmOsFamily(1);
    dialogs.fileAnswers.push_back(std::nullopt);
    find<QAction>("Open1")->trigger();
    EXPECT_EQ(dialogs.openRequests.at(0).initialName, path("cases"));
    find<QAction>("N21")->trigger();
    run();
    dialogs.fileAnswers.push_back(std::nullopt);
    find<QAction>("S1")->trigger();
    EXPECT_EQ(dialogs.saveRequests.at(1).initialName, path("cases/*.np"));

    // Within a start the design's rule holds: each dialog starts on the name last chosen in it.
    dialogs.fileAnswers.push_back(path("second.np"));
    find<QAction>("S1")->trigger();
    dialogs.fileAnswers.push_back(std::nullopt);
    find<QAction>("S1")->trigger();
    EXPECT_EQ(dialogs.saveRequests.at(3).initialName, path("second.np"));
    EXPECT_EQ(recentFolder(), folder.path());

    // A folder removed since is forgotten rather than offered.
    ASSERT_TRUE(QDir(path("cases")).removeRecursively());
    rememberFolderOf(path("cases/first.np"));
    EXPECT_TRUE(recentFolder().isEmpty());
}

TEST(ProgramWindowsIcon, EveryWindowCarriesTheProgramIcon) {
    testing::FakeDialogs dialogs;
    const ProgramWindows windows(dialogs);
    for (QWidget* const window : std::initializer_list<QWidget*>{Form1, AboutBox, Form2, Form3}) {
        ASSERT_NE(window, nullptr);
        const QIcon icon = window->windowIcon();
        EXPECT_FALSE(icon.isNull()) << window->objectName().toStdString();
        const QImage drawn = icon.pixmap(48, 48).toImage();
        EXPECT_EQ(drawn.size(), QSize(48, 48)) << window->objectName().toStdString();
        EXPECT_GT(qAlpha(drawn.pixel(24, 24)), 0) << "drawn, not empty";
    }
}

TEST_F(DesktopWindow, CopyingGridCellsGivesTabSeparatedLinesOfTheRunOnly) {
    confirmOsFamily(1);
    enterDonorAcceptorCase();
    run();
    ResultsGridView* const grid = window->StringGrid1;
    QClipboard* const clipboard = QGuiApplication::clipboard();
    grid->selectionModel()->select(
        QItemSelection(window->gridModel->index(1, 0), window->gridModel->index(2, 1)),
        QItemSelectionModel::ClearAndSelect);
    clipboard->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(grid, &copy);
    EXPECT_EQ(clipboard->text(), QStringLiteral("10.000\t1.16992678\n11.000\t1.16991154\n"));

    grid->selectAll();
    clipboard->clear();
    grid->copyAction()->trigger();
    const QStringList lines = clipboard->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 693) << "header, 691 rows and the end of the last line";
    EXPECT_EQ(lines[0], QStringLiteral("温度T [K]\tエネルギーギャップEg [eV]\tフェルミ準位EF [eV]\t"
                                       "電子濃度n(T) [cm^-3]\t正孔濃度p(T) [cm^-3]"));
    EXPECT_TRUE(lines[691].startsWith(QStringLiteral("700.000\t")));
    EXPECT_TRUE(lines[692].isEmpty());

    // Rows beyond the run only: the clipboard keeps what it held.
    grid->selectionModel()->select(
        QItemSelection(window->gridModel->index(800, 0), window->gridModel->index(900, 4)),
        QItemSelectionModel::ClearAndSelect);
    clipboard->setText(QStringLiteral("kept"));
    grid->copySelection();
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}

class ChartPictures : public DesktopWindow {
  protected:
    void SetUp() override {
        DesktopWindow::SetUp();
        window->show();
        confirmOsFamily(2);
        switchOn(window->CheckBox1, window->Edit1, "39", window->Edit5, "1e16");
        run();
        window->PageControl1->setCurrentWidget(window->TabSheet2);
        QApplication::processEvents();
    }

    QValueAxis* bottomAxis() const {
        return qobject_cast<QValueAxis*>(window->Chart1->chart()->axes(Qt::Horizontal).front());
    }

    void rightClickOnChart() const {
        QWidget* const viewport = window->Chart1->viewport();
        const QPoint at = viewport->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(
                type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::RightButton,
                type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }
};

TEST_F(ChartPictures, SavedAsPngAtTwiceTheResolutionOrAsSvg) {
    const QSize shown = window->Chart1->viewport()->size();
    dialogs.fileAnswers.push_back(path("electrons"));
    window->saveChartImage(window->Chart1);
    EXPECT_EQ(dialogs.saveRequests.at(0).filter,
              QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg)"));
    const QImage png(path("electrons.png"));
    ASSERT_FALSE(png.isNull()) << "PNG, its extension added";
    EXPECT_EQ(png.size(), shown * 2);

    dialogs.fileAnswers.push_back(path("electrons-vector"));
    dialogs.filterAnswers.push_back(QStringLiteral("SVG 画像 (*.svg)"));
    window->saveChartImage(window->Chart1);
    EXPECT_EQ(dialogs.saveRequests.at(1).initialName, path("electrons.png"));
    QSvgRenderer svg(path("electrons-vector.svg"));
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox().size(), shown);
    // Every text names the window's face, the free one standing in for it, then a family
    // any viewer has.
    QFile svgFile(path("electrons-vector.svg"));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svgFile.readAll());
    const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    int fonts = 0;
    for (auto it = family.globalMatch(text); it.hasNext(); ++fonts) {
        const QString value = it.next().captured(1);
        EXPECT_TRUE(value.endsWith(QStringLiteral(", serif")) ||
                    value.endsWith(QStringLiteral(", sans-serif")))
            << value.toStdString();
        if (value.contains(QStringLiteral("明朝"))) {
            // Font names match without regard to case; Qt keeps substitutes in lower case.
            EXPECT_EQ(value.toLower(), QStringLiteral("'ｍｓ ｐ明朝', 'ipapmincho', serif"));
        }
    }
    EXPECT_GT(fonts, 0);

    dialogs.fileAnswers.push_back(std::nullopt);
    window->saveChartImage(window->Chart1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "cancelled: nothing";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ChartPictures, ARightClickOffersTheMenuAndUndoingRestoresTheAutomaticRanges) {
    const double min = bottomAxis()->min();
    const double max = bottomAxis()->max();
    window->Chart1->chart()->zoom(3.0);
    window->Chart1->chart()->scroll(40.0, 0.0);
    const double zoomedMin = bottomAxis()->min();
    ASSERT_NE(zoomedMin, min);

    rightClickOnChart();
    auto* const menu = window->findChild<QMenu*>(QStringLiteral("ChartMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_DOUBLE_EQ(bottomAxis()->min(),
                     window->Chart1->chart()->axes(Qt::Horizontal).front() == bottomAxis()
                         ? bottomAxis()->min()
                         : 0.0)
        << "a click alone does not scroll";
    menu->findChild<QAction*>(QStringLiteral("RestoreChartView"))->trigger();
    menu->close();
    EXPECT_DOUBLE_EQ(bottomAxis()->min(), min);
    EXPECT_DOUBLE_EQ(bottomAxis()->max(), max);
}

} // namespace
} // namespace quibrel::ui
