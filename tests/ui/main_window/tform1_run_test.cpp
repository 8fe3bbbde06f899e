// The Run and Clear commands in the window: log, grid, charts, carrier display, progress,
// status and parameter record after each way a run can end.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

#include "results/status_texts.h"
#include "tests/ui/support/batch_tool.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/charts/result_charts.h"
#include "ui/main_window/results_grid_model.h"
#include "ui/toolkit/error_report.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {
namespace {

QString goldenLog() {
    QFile file(QStringLiteral(QUIBREL_EXAMPLES_DIR "/donor-acceptor.log"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    text.chop(1); // the batch tool ends its last line; the log has no empty line after it
    return text;
}

class RunCommandWindow : public testing::MainWindowTest {
  protected:
    ResultsGridModel& grid() const { return *window->gridModel; }
    const ResultCharts& charts() const { return window->resultCharts(); }
    QString usageText(int family) const {
        return family == 1 ? window->RichEdit1->toPlainText() : window->Memo1->toPlainText();
    }
};

TEST_F(RunCommandWindow, ACompletedRunShowsWhatTheBatchToolPrints) {
    const QString golden = goldenLog();
    const QStringList goldenLines = golden.split(QLatin1Char('\n'));
    for (const int family : {1, 2}) {
        SCOPED_TRACE(family);
        SetUp();
        const QString otherBefore = usageText(3 - family);
        confirmOsFamily(family);
        enterDonorAcceptorCase();
        run();
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(logText(), golden);
        EXPECT_EQ(usageText(3 - family), otherBefore) << "the other box keeps its text";

        EXPECT_FALSE(window->StringGrid1->isHidden());
        ASSERT_EQ(grid().rowCount(), 692);
        for (int row = 0; row < 692; ++row) {
            const QStringList cells = goldenLines[row].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (row == 0) {
                EXPECT_EQ(grid().cell(0, 0), QStringLiteral("温度T [K]"));
                continue;
            }
            ASSERT_EQ(cells.size(), 5);
            for (int c = 0; c < 5; ++c) {
                ASSERT_EQ(grid().cell(row, c), cells[c]) << row << " " << c;
            }
        }

        for (int number = 1; number <= 10; ++number) {
            EXPECT_EQ(charts().points(number).size(), 691u) << "Series" << number;
        }
        EXPECT_DOUBLE_EQ(charts().points(5).front().x(), 1000.0 / 700.0);
        EXPECT_DOUBLE_EQ(charts().points(5).back().x(), 100.0);

        EXPECT_EQ(window->statusPanelText(0), qtText(kRunFinishedStatus));
        EXPECT_TRUE(window->ProgressBar1->isHidden());
        EXPECT_EQ(window->ProgressBar1->maximum(), 690);
        EXPECT_EQ(window->ProgressBar1->value(), 690);
        EXPECT_EQ(window->parameterRecord.text(),
                  "10\r\n700\r\n1\r\n39\r\n0\r\n45\r\n0\r\n1E16\r\n0\r\n1E15\r\n0\r\n1\r\n");
        EXPECT_EQ(window->Memo2->toPlainText(),
                  QStringLiteral("10\n700\n1\n39\n0\n45\n0\n1E16\n0\n1E15\n0\n1"));
        EXPECT_EQ(window->Edit9->text(), QStringLiteral("    電 子"));
        EXPECT_EQ(window->Edit10->text(), QStringLiteral("  ｎ形半導体"));
    }
}

// The largest sweep a run allows, opened from its file: the window's log is the batch tool's,
// byte for byte, whatever the engine does to be fast.
TEST_F(RunCommandWindow, TheLargestSweepsLogIsTheBatchToolsByteForByte) {
    const std::string file = QUIBREL_EXAMPLES_DIR "/four-rows-fine.np";
    std::string expected = testing::batchToolOutput({QString::fromStdString(file)});
    ASSERT_FALSE(expected.empty());
    expected.pop_back(); // the batch tool ends its last line; the log has no empty line after it

    confirmOsFamily(2);
    window->openFile(std::filesystem::path(file));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window->Memo1->document()->blockCount(), 9901);
    EXPECT_TRUE(logText().toStdString() == expected) << "the logs differ";
}

TEST_F(RunCommandWindow, TheGridShowsOnlyTheRowsItsRowCountHolds) {
    const struct {
        const char *start, *end, *step;
        int temperatures;
        int rowCount;
        int filled;
    } sweeps[] = {
        {"10", "10.1", "0.1", 2, 2, 1},
        {"10", "20.5", "0.3", 35, 37, 35},
        {"10", "100", "0.1", 901, 901, 900},
        {"10", "10", "1", 1, 2, 1},
    };
    confirmOsFamily(2);
    switchOn(window->CheckBox1, window->Edit1, "39", window->Edit5, "1e16");
    for (const auto& sweep : sweeps) {
        SCOPED_TRACE(sweep.end);
        setTemperatures(sweep.start, sweep.end, sweep.step);
        run();
        EXPECT_EQ(window->Memo1->document()->blockCount(), sweep.temperatures + 1);
        EXPECT_EQ(charts().points(3).size(), static_cast<std::size_t>(sweep.temperatures));
        EXPECT_EQ(grid().rowCount(), sweep.rowCount);
        EXPECT_EQ(grid().writtenRows(), sweep.filled);
        EXPECT_FALSE(grid().cell(sweep.filled, 0).isEmpty());
        EXPECT_TRUE(grid().cell(sweep.filled + 1, 0).isEmpty());
    }
}

// Notes what a widget looked like each time it was painted.
class PaintWatcher final : public QObject {
  public:
    PaintWatcher(QObject* watched, std::function<QString()> look) : look_(std::move(look)) {
        watched->installEventFilter(this);
    }
    QStringList seen;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            seen.append(look_());
        }
        return false;
    }

  private:
    std::function<QString()> look_;
};

// The sweep never returns to the event loop, so the window is painted where the run says so:
// the working status before the sweep, and the results before the progress bar goes.
TEST_F(RunCommandWindow, TheWindowIsPaintedAtTheRunsTwoPaintPoints) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    confirmOsFamily(2);
    enterDonorAcceptorCase();
    QCoreApplication::processEvents();
    PaintWatcher status(window->StatusPanels[0], [this] { return window->statusPanelText(0); });
    PaintWatcher grid(window->StringGrid1->viewport(),
                      [this] { return QString::number(window->gridModel->writtenRows()); });
    run();
    EXPECT_EQ(status.seen, QStringList{qtText(kRunWorkingStatus)});
    EXPECT_EQ(grid.seen, (QStringList{QStringLiteral("0"), QStringLiteral("691")}));
}

TEST_F(RunCommandWindow, EachStopLeavesTheStateOfItsStep) {
    confirmOsFamily(1);
    enterDonorAcceptorCase();
    run();
    const QString finishedLog = logText();

    // Neither first row ticked: nothing changes but the box.
    window->CheckBox1->setChecked(false);
    window->CheckBox3->setChecked(false);
    window->CheckBox2->setChecked(true);
    run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("ドーパント条件が入力されていません。"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(dialogs.messages[0].owner, window.get());
    EXPECT_EQ(logText(), finishedLog);
    EXPECT_EQ(grid().writtenRows(), 691);
    EXPECT_EQ(window->parameterRecord.lines().size(), 12u);

    struct Stop {
        const char* name;
        const char* start;
        const char* end;
        const char* acceptorDensity;
        QString text;
        QString caption;
        MessageIcon icon;
    };
    const Stop stops[] = {
        {"check", "-5", "-1", "1e15", QStringLiteral("絶対温度は負の値は取り得ません"),
         QStringLiteral(" エラー < 入力の間違い >"), MessageIcon::Error},
        // The edits are read before any check: the text wins over the negative start.
        {"parse", "-5", "abc", "1e15", QStringLiteral("'abc' は浮動小数点数ではありません."),
         applicationTitle(), MessageIcon::Error},
        {"intrinsic", "10", "700", "1e16",
         QStringLiteral("真性半導体の特性を示します\n\n計算結果,グラフの出力はされません"),
         QStringLiteral(" 情報 < 結果報告 >"), MessageIcon::Information},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        SetUp();
        confirmOsFamily(1);
        enterDonorAcceptorCase();
        run();
        setTemperatures(stop.start, stop.end, "1");
        window->Edit7->setText(QString::fromLatin1(stop.acceptorDensity));
        run();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, stop.text);
        EXPECT_EQ(dialogs.messages[0].caption, stop.caption);
        EXPECT_EQ(dialogs.messages[0].icon, stop.icon);
        EXPECT_EQ(window->RichEdit1->document()->characterCount(), 1) << "log empty";
        EXPECT_FALSE(window->StringGrid1->isHidden());
        EXPECT_EQ(grid().rowCount(), 692) << "row count kept until the next sweep sets it";
        EXPECT_TRUE(grid().cell(0, 0).isEmpty());
        EXPECT_TRUE(grid().cell(1, 0).isEmpty());
        EXPECT_FALSE(window->ProgressBar1->isHidden());
        EXPECT_EQ(window->ProgressBar1->value(), 0);
        EXPECT_EQ(window->statusPanelText(0), qtText(kRunFinishedStatus)) << "status unchanged";
        EXPECT_TRUE(window->parameterRecord.lines().empty());
        EXPECT_TRUE(charts().points(1).empty());
        const bool intrinsic = std::string_view(stop.name) == "intrinsic";
        EXPECT_EQ(window->Edit9->text(),
                  intrinsic ? QStringLiteral(" 電子か正孔") : QStringLiteral("    電 子"));
        EXPECT_EQ(window->Edit10->text(),
                  intrinsic ? QStringLiteral(" 真性半導体") : QStringLiteral("  ｎ形半導体"));
    }
}

TEST_F(RunCommandWindow, AnOverflowIsReportedOnceOverCurrentViews) {
    confirmOsFamily(2);
    switchOn(window->CheckBox1, window->Edit1, "39", window->Edit5, "1e16");
    window->Edit2->setText(QStringLiteral("1000")); // a level too deep for 10 K
    setTemperatures("10", "40", "1");
    int logLinesAtOpen = -1;
    int gridRowsAtOpen = -1;
    QString statusAtOpen;
    dialogs.whenShown = [&](const testing::ShownMessage&) {
        logLinesAtOpen = window->Memo1->document()->blockCount();
        gridRowsAtOpen = grid().writtenRows();
        statusAtOpen = window->statusPanelText(0);
    };
    run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("exp: OVERFLOW error"));
    EXPECT_EQ(dialogs.messages[0].caption, applicationTitle());
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(logLinesAtOpen, gridRowsAtOpen + 1) << "log and grid agree when the box opens";
    EXPECT_EQ(statusAtOpen, qtText(kRunWorkingStatus));
    EXPECT_EQ(window->Memo1->document()->blockCount(), 32) << "the sweep went on";
}

TEST_F(RunCommandWindow, ClearBeforeAndAfterARun) {
    const QString plainUsage = window->Memo1->toPlainText();
    confirmOsFamily(1);
    window->Button2->click();
    EXPECT_TRUE(window->RichEdit1->toPlainText().isEmpty()) << "the usage text goes too";
    EXPECT_EQ(window->Memo1->toPlainText(), plainUsage);
    EXPECT_TRUE(window->StringGrid1->isHidden()) << "a hidden grid stays hidden";
    EXPECT_EQ(window->Edit9->text(), QStringLiteral("  判定待ち"));
    EXPECT_EQ(window->Edit10->text(), QStringLiteral("  判定待ち"));
    EXPECT_EQ(window->statusPanelText(0), qtText(kClearedStatus));
    EXPECT_TRUE(window->parameterRecord.lines().empty());

    enterDonorAcceptorCase();
    run();
    window->Button2->click();
    EXPECT_TRUE(window->RichEdit1->toPlainText().isEmpty());
    EXPECT_TRUE(grid().cell(0, 0).isEmpty()) << "the header row too";
    EXPECT_EQ(grid().rowCount(), 692);
    EXPECT_FALSE(window->StringGrid1->isHidden());
    EXPECT_TRUE(window->ProgressBar1->isHidden());
    EXPECT_EQ(window->ProgressBar1->value(), 0);
    EXPECT_EQ(window->ProgressBar1->maximum(), 690);
    EXPECT_TRUE(window->parameterRecord.lines().empty());
    for (int number = 1; number <= 10; ++number) {
        EXPECT_TRUE(charts().points(number).empty());
    }
    EXPECT_EQ(window->Edit9->text(), QStringLiteral("  判定待ち"));
}

TEST_F(RunCommandWindow, CarrierDisplayFollowsTheLastDecidedTemperature) {
    confirmOsFamily(1);
    switchOn(window->CheckBox3, window->Edit3, "45", window->Edit7, "1e16");
    run();
    EXPECT_EQ(window->Edit9->text(), QStringLiteral("    正 孔"));
    EXPECT_EQ(window->Edit10->text(), QStringLiteral("  ｐ形半導体"));

    // Deep levels in GaAs at 10 K and 11 K: n and p both underflow to 0, so no temperature
    // decides and the display keeps what the previous run left.
    window->RadioButton3->setChecked(true);
    window->selectMaterial(kGalliumArsenide);
    switchOn(window->CheckBox1, window->Edit1, "700", window->Edit5, "2e16");
    window->Edit3->setText(QStringLiteral("700"));
    setTemperatures("10", "11", "1");
    run();
    ASSERT_EQ(charts().points(1).size(), 2u);
    EXPECT_EQ(charts().points(1)[1].y(), 0.0);
    EXPECT_EQ(charts().points(4)[1].y(), 0.0);
    EXPECT_EQ(window->Edit9->text(), QStringLiteral("    正 孔"));
    EXPECT_EQ(window->Edit10->text(), QStringLiteral("  ｐ形半導体"));
}

TEST_F(RunCommandWindow, MergedChartLegendLabelsDrawInTheirColours) {
    const auto hasPixel = [](QLabel* label, auto match) {
        const QImage image = label->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (match(QColor(image.pixel(x, y)))) {
                    return true;
                }
            }
        }
        return false;
    };
    QLabel* const electrons = find<QLabel>("Label43");
    QLabel* const holes = find<QLabel>("Label44");
    EXPECT_TRUE(hasPixel(electrons, [](QColor c) {
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    })) << "red";
    EXPECT_TRUE(hasPixel(holes, [](QColor c) {
        return c.red() < 40 && c.green() < 40 && c.blue() > 90 && c.blue() < 160;
    })) << "navy";
}

} // namespace
} // namespace quibrel::ui
