// Save and Open in the window: the exact bytes, the dialogs, what each failure leaves, and a
// saved case coming back whole.
#include <QAction>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "results/status_texts.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/charts/result_charts.h"
#include "ui/main_window/results_grid_model.h"
#include "ui/toolkit/error_report.h"

namespace quibrel::ui {
namespace {

class FileCommands : public testing::FileWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        confirmOsFamily(1);
    }

    // The twelve inputs as the edits and the sample show them.
    QStringList inputs() const {
        QStringList shown;
        for (QLineEdit* edit : {window->Edit11, window->Edit12, window->Edit13, window->Edit1,
                                window->Edit2, window->Edit3, window->Edit4, window->Edit5,
                                window->Edit6, window->Edit7, window->Edit8}) {
            shown << edit->text();
        }
        shown << QString::number(window->materialCode());
        return shown;
    }
};

TEST_F(FileCommands, SaveWritesTheLastRunsRecordByteForByte) {
    save(path("start.np"));
    EXPECT_EQ(bytes(path("start.np")), QByteArray("\r\n")) << "the start-up record";
    EXPECT_EQ(dialogs.saveRequests.at(0).filter, QStringLiteral("データファイル(*.np)"));
    EXPECT_EQ(dialogs.saveRequests.at(0).initialName, QStringLiteral("*.np"));

    find<QAction>("N21")->trigger(); // default set 2 on the start-up temperatures
    run();
    save(path("case"));
    EXPECT_EQ(bytes(path("case")), testing::workedExampleBytes()) << "no extension added";
    EXPECT_EQ(bytes(path("case")).size(), 47);
    EXPECT_EQ(dialogs.saveRequests.at(1).initialName, path("start.np")) << "the last name chosen";

    window->Edit5->setText(QStringLiteral("5e15")); // editing after the run changes nothing
    dialogs.fileAnswers.push_back(path("again.np"));
    find<QAction>("N7")->trigger();
    EXPECT_EQ(bytes(path("again.np")), testing::workedExampleBytes());

    dialogs.fileAnswers.push_back(std::nullopt);
    find<QAction>("S1")->trigger();
    EXPECT_TRUE(dialogs.messages.empty());

    // After Clear the record is empty: a box says there is nothing to save, and no file is
    // written (the box: tform1_readable_test).
    window->Button2->click();
    save(path("cleared.np"));
    EXPECT_EQ(bytes(path("cleared.np")), QByteArray("(missing)"));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(FileCommands, AFailedSaveShowsItsMessageAndKeepsTheOldFile) {
    find<QAction>("N21")->trigger();
    run();
    save(path("missing/case.np"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("ファイル %1 を作成できません.").arg(path("missing/case.np")));
    EXPECT_EQ(dialogs.messages[0].caption, applicationTitle());
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);

    // A file-size limit stops the write part-way: the file saved before stays as it was.
    write(path("kept.np"), "old\r\n");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &small);
    save(path("kept.np"));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.contains(path("kept.np")));
    EXPECT_EQ(bytes(path("kept.np")), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.np")})
        << "no temporary file left";
    EXPECT_EQ(window->parameterRecord.lines().size(), 12u) << "the record never changes";
}

TEST_F(FileCommands, OpenFillsTheInputsAndReplays) {
    write(path("case.np"), testing::workedExampleBytes());
    open(path("case.np"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.openRequests.at(0).filter, QStringLiteral("データファイル(*.np)"));
    EXPECT_TRUE(dialogs.openRequests.at(0).initialName.isEmpty());
    EXPECT_EQ(inputs(),
              (QStringList{"10", "700", "1", "39", "0", "45", "0", "1E16", "0", "1E15", "0", "1"}));
    EXPECT_TRUE(window->CheckBox1->isChecked());
    EXPECT_FALSE(window->CheckBox2->isChecked());
    EXPECT_TRUE(window->CheckBox3->isChecked());
    EXPECT_FALSE(window->CheckBox4->isChecked());
    EXPECT_TRUE(window->RadioButton1->isChecked());
    EXPECT_EQ(window->RichEdit1->document()->blockCount(), 692);
    EXPECT_EQ(window->statusPanelText(0), QString::fromUtf8(kReplayFinishedStatus.data()));
    EXPECT_TRUE(window->ProgressBar1->isHidden());

    // The replay records what it ran, so Save right after Open keeps the case.
    save(path("resaved.np"));
    EXPECT_EQ(bytes(path("resaved.np")), testing::workedExampleBytes());

    dialogs.fileAnswers.push_back(std::nullopt);
    find<QAction>("Open2")->trigger();
    EXPECT_EQ(dialogs.openRequests.at(1).initialName, path("case.np"));
}

TEST_F(FileCommands, EachFailedOpenLeavesWhatItHadApplied) {
    const struct {
        const char* name;
        QByteArray file; // empty name below: no file at all
        QString message;
        QStringList inputs;
        bool row1;
    } cases[] = {
        {"missing", {}, {}, {"10", "700", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1"}, false},
        {"line 2",
         "20\r\nabc\r\n",
         QStringLiteral("'abc' は浮動小数点数ではありません."),
         {"20", "700", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1"},
         false},
        {"row switched on, then short",
         "20\r\n30\r\n2\r\n39\r\n",
         QStringLiteral("'' は浮動小数点数ではありません."),
         {"20", "30", "2", "39", "0", "0", "0", "", "0", "0", "0", "1"},
         true},
        {"line 12",
         "20\r\n30\r\n2\r\n0\r\n0\r\n45\r\n0\r\n0\r\n0\r\n1e15\r\n0\r\n1.0\r\n",
         QStringLiteral("'1.0' は整数ではありません."),
         {"20", "30", "2", "0", "0", "45", "0", "0", "0", "1E15", "0", "1"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        enterDonorAcceptorCase();
        window->Edit1->setText(QStringLiteral("0"));
        window->Edit3->setText(QStringLiteral("0"));
        window->Edit5->setText(QStringLiteral("0"));
        window->Edit7->setText(QStringLiteral("0"));
        window->CheckBox1->setChecked(false);
        window->CheckBox3->setChecked(false);
        window->parameterRecord.empty();
        const QString file = path(c.name);
        if (!c.file.isEmpty()) {
            write(file, c.file);
        }
        const QString logBefore = logText();
        open(file);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const QString expected =
            c.file.isEmpty() ? QStringLiteral("ファイル %1 を開けません.").arg(file) : c.message;
        EXPECT_EQ(dialogs.messages[0].text, expected);
        EXPECT_EQ(inputs(), c.inputs);
        EXPECT_EQ(window->CheckBox1->isChecked(), c.row1);
        EXPECT_EQ(logText(), logBefore) << "no replay";
        EXPECT_TRUE(window->parameterRecord.lines().empty()) << "the record untouched";
    }
}

TEST_F(FileCommands, MaterialCodeFourKeepsTheSampleOnShow) {
    window->RadioButton3->setChecked(true);
    write(path("four.np"), "10\r\n20\r\n1\r\n39\r\n0\r\n0\r\n0\r\n1E16\r\n0\r\n0\r\n0\r\n4\r\n");
    open(path("four.np"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window->materialCode(), 4);
    EXPECT_TRUE(window->RadioButton3->isChecked());
    EXPECT_EQ(window->material().gapAtZero, materialConstantsFor(kGalliumArsenide).gapAtZero);
    EXPECT_EQ(window->parameterRecord.lines().back(), "4");
    // The replay computed with GaAs: its gap at 10 K is GaAs's.
    EXPECT_EQ(window->gridModel->cell(1, 1).left(4), QStringLiteral("1.51"));
    run();
    EXPECT_EQ(window->parameterRecord.lines().back(), "4") << "a later Run records 4 too";
}

TEST_F(FileCommands, ARunSavedAndOpenedComesBackWhole) {
    for (const int sample : {1, 2, 3}) {
        SCOPED_TRACE(sample);
        SetUp();
        find<QRadioButton>(sample == 1   ? "RadioButton1"
                           : sample == 2 ? "RadioButton2"
                                         : "RadioButton3")
            ->setChecked(true);
        switchOn(window->CheckBox1, window->Edit1, "39", window->Edit5, "1e16");
        switchOn(window->CheckBox4 /* hidden: row 3 off */, window->Edit4, "100", window->Edit8,
                 "3e15");
        window->CheckBox6->setChecked(true);
        setTemperatures("15", "300", "0.7");
        run();
        const QStringList inputsOfRun = inputs();
        const QString log = logText();
        const QStringList grid = [this] {
            QStringList cells;
            for (int row = 0; row < window->gridModel->rowCount(); ++row) {
                cells << window->gridModel->cell(row, 0) + window->gridModel->cell(row, 4);
            }
            return cells;
        }();
        const std::vector<QPointF> holes = window->resultCharts().points(10);

        save(path("round.np"));
        window->Button2->click();
        window->Button3->click();
        open(path("round.np"));
        EXPECT_TRUE(dialogs.messages.empty());
        QStringList expectedInputs = inputsOfRun;
        expectedInputs[7] = QStringLiteral("1E16"); // the saved form
        expectedInputs[10] = QStringLiteral("3E15");
        EXPECT_EQ(inputs(), expectedInputs);
        EXPECT_EQ(logText(), log);
        for (int row = 0; row < window->gridModel->rowCount(); ++row) {
            ASSERT_EQ(window->gridModel->cell(row, 0) + window->gridModel->cell(row, 4), grid[row]);
        }
        EXPECT_EQ(window->resultCharts().points(10), holes);
        save(path("round-again.np"));
        EXPECT_EQ(bytes(path("round-again.np")), bytes(path("round.np")));
    }
}

} // namespace
} // namespace quibrel::ui
