// The commands beside the design in the window: runs kept for comparison (menus, what they
// survive, the oldest dropped, the analysis sheet, saved pictures) and the shown results saved
// as CSV, byte for byte what the batch tool prints for the same parameter file.
#include <QAction>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QXYSeries>
#include <gtest/gtest.h>

#include "tests/ui/support/batch_tool.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/charts/chart_image.h"
#include "ui/charts/comparison_curves.h"
#include "ui/charts/comparison_legend.h"
#include "ui/toolkit/error_report.h"

namespace quibrel::ui {
namespace {

class CompareAndExport : public testing::FileWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        confirmOsFamily(2);
    }

    // Si with one donor row at `density`, 10 K to 700 K by 1 K.
    void runDonor(const char* density) {
        window->CheckBox3->setChecked(false);
        if (!window->CheckBox1->isChecked()) {
            window->CheckBox1->setChecked(true);
        }
        window->Edit1->setText(QStringLiteral("45"));
        window->Edit5->setText(QString::fromLatin1(density));
        setTemperatures("10", "700", "1");
        run();
    }

    void trigger(const char* item) { find<QAction>(item)->trigger(); }

    int keptLines(QChartView* chart) const {
        int lines = 0;
        for (QAbstractSeries* const series : chart->chart()->series()) {
            lines += series->objectName().startsWith(QLatin1String("KeptSeries")) ? 1 : 0;
        }
        return lines;
    }

    int legendEntries(QChartView* chart) const {
        return static_cast<int>(window->comparisonCurves().legend(chart)->entries().size());
    }
};

TEST_F(CompareAndExport, TheNewItemsAreOfferedWhenTheyCanAct) {
    const QStringList keep{QStringLiteral("KeepForComparison1"),
                           QStringLiteral("KeepForComparison2")};
    const QStringList clear{QStringLiteral("ClearComparison1"), QStringLiteral("ClearComparison2")};
    const auto enabled = [this](const QStringList& names) {
        int count = 0;
        for (const QString& name : names) {
            count += window->findChild<QAction*>(name)->isEnabled() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(enabled(keep), 0) << "no run on show";
    EXPECT_EQ(enabled(clear), 0) << "nothing kept";
    EXPECT_TRUE(window->ExportCsv1->isEnabled()) << "CSV says itself why it cannot act";

    runDonor("1e15");
    EXPECT_EQ(enabled(keep), 2);
    trigger("KeepForComparison2");
    EXPECT_EQ(enabled(clear), 2);
    EXPECT_EQ(window->statusPanelText(0),
              QStringLiteral("　比較用に保持しました: Si ND1=1E15 ⊿ED1=45　（保持中 1 / 5 件）"));

    window->Button2->click(); // Clear
    EXPECT_EQ(enabled(keep), 0);
    EXPECT_EQ(enabled(clear), 2);
    setTemperatures("5", "700", "1"); // stopped by the start check: nothing on show
    run();
    EXPECT_EQ(enabled(keep), 0);
    trigger("KeepForComparison1");
    EXPECT_EQ(window->comparisonCurves().count(), 1u) << "a disabled item does nothing";

    // The chart's own menu offers the same two commands.
    QMenu* const menu = window->chartMenu(window->Chart1);
    EXPECT_TRUE(menu->actions().contains(window->KeepForComparison2));
    EXPECT_TRUE(menu->actions().contains(window->ClearComparison2));
    delete menu;
}

TEST_F(CompareAndExport, KeptRunsSurviveClearRunsAndReplaysTillTheSixthDropsTheFirst) {
    window->show();
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    for (const char* density : {"1e14", "1e15", "1e16"}) {
        runDonor(density);
        trigger("KeepForComparison1");
    }
    for (QChartView* const chart : {window->Chart1, window->Chart4}) {
        EXPECT_EQ(keptLines(chart), 3);
        EXPECT_EQ(legendEntries(chart), 4) << "the three kept and the one on show";
    }
    window->CheckBox8->setChecked(true); // the merged view: n and p of each run
    EXPECT_EQ(keptLines(window->Chart8), 6);
    EXPECT_EQ(legendEntries(window->Chart8), 4);

    window->Button2->click();
    EXPECT_EQ(keptLines(window->Chart8), 6) << "Clear keeps them";
    runDonor("3e15");
    EXPECT_EQ(keptLines(window->Chart8), 6) << "so does a new run";
    write(path("case.np"), testing::workedExampleBytes());
    open(path("case.np"));
    ASSERT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(keptLines(window->Chart8), 6) << "and a replay";

    trigger("KeepForComparison1"); // the replayed worked example
    runDonor("3e15");
    trigger("KeepForComparison2");
    EXPECT_EQ(window->comparisonCurves().count(), 5u);
    runDonor("5e16");
    trigger("KeepForComparison1");
    EXPECT_EQ(window->comparisonCurves().labels(),
              (QStringList{
                  QStringLiteral("Si ND1=1E15 ⊿ED1=45"), QStringLiteral("Si ND1=1E16 ⊿ED1=45"),
                  QStringLiteral("Si ND1=1E16 ⊿ED1=39 NA1=1E15 ⊿EA1=45"),
                  QStringLiteral("Si ND1=3E15 ⊿ED1=45"), QStringLiteral("Si ND1=5E16 ⊿ED1=45")}));
    EXPECT_TRUE(window->statusPanelText(0).endsWith(
        QStringLiteral("（保持中 5 / 5 件、最も古いものを外しました）")));
    EXPECT_EQ(keptLines(window->Chart8), 10);

    trigger("ClearComparison2");
    EXPECT_EQ(keptLines(window->Chart8), 0);
    EXPECT_EQ(legendEntries(window->Chart8), 0);
    EXPECT_EQ(window->statusPanelText(0),
              QStringLiteral("　比較用に保持した計算をすべて消去しました。"));
    EXPECT_FALSE(window->ClearComparison1->isEnabled());
}

TEST_F(CompareAndExport, WhileRunsAreKeptTheLegendNamesTheRunOnShowFirst) {
    window->show();
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    const auto names = [this](QChartView* chart) {
        QStringList shown;
        for (const LegendEntry& entry : window->comparisonCurves().legend(chart)->entries()) {
            shown.append(entry.name);
        }
        return shown;
    };
    runDonor("1e15");
    EXPECT_TRUE(names(window->Chart1).isEmpty()) << "nothing kept: no legend";
    trigger("KeepForComparison1");
    const QString kept = QStringLiteral("Si ND1=1E15 ⊿ED1=45");
    EXPECT_EQ(names(window->Chart1), (QStringList{kept + QStringLiteral("（表示中）"), kept}));
    runDonor("1e16");
    const QString shown = QStringLiteral("Si ND1=1E16 ⊿ED1=45（表示中）");
    for (QChartView* const chart : {window->Chart1, window->Chart4}) {
        EXPECT_EQ(names(chart), (QStringList{shown, kept}));
    }
    // Drawn as the designed lines: solid, in the colour of the chart's first series.
    const auto entries = [this](QChartView* chart) {
        return window->comparisonCurves().legend(chart)->entries();
    };
    EXPECT_EQ(entries(window->Chart1).front().pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(entries(window->Chart1).front().pen.style(), Qt::SolidLine);
    EXPECT_EQ(entries(window->Chart4).front().pen.color(), QColor(0, 0, 128));
    // Charts shown later name it too: the merged view, the Fermi level, 1000/T.
    window->CheckBox8->setChecked(true);
    EXPECT_EQ(names(window->Chart8), (QStringList{shown, kept}));
    window->PageControl1->setCurrentWidget(window->TabSheet3);
    EXPECT_EQ(names(window->Chart3), (QStringList{shown, kept}));
    EXPECT_EQ(entries(window->Chart3).front().pen.color(), QColor(0, 64, 0));

    window->Button2->click(); // Clear: the designed lines are empty, the kept ones stay
    EXPECT_EQ(names(window->Chart3), QStringList{kept});
    write(path("case.np"), testing::workedExampleBytes());
    open(path("case.np"));
    EXPECT_EQ(names(window->Chart3),
              (QStringList{QStringLiteral("Si ND1=1E16 ⊿ED1=39 NA1=1E15 ⊿EA1=45（表示中）"), kept}))
        << "a replay is on show too";
    trigger("ClearComparison1");
    EXPECT_TRUE(names(window->Chart3).isEmpty());
    EXPECT_FALSE(window->comparisonCurves().legend(window->Chart3)->isVisible());
}

TEST_F(CompareAndExport, SavedChartPicturesShowTheKeptRuns) {
    window->show();
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    runDonor("1e15");
    const QImage plain = QImage::fromData(chartImage(*window->Chart1, ChartImageFormat::Png));
    trigger("KeepForComparison1"); // the same run: the ranges stay, the dashed line lies over it
    const QImage kept = QImage::fromData(chartImage(*window->Chart1, ChartImageFormat::Png));
    ASSERT_EQ(plain.size(), kept.size());
    const QRectF box = const_cast<ComparisonLegend*>(
                           window->comparisonCurves().legend(window->Chart1)) // to read its place
                           ->box();
    const double scale = kept.width() / window->Chart1->viewport()->width();
    int changed = 0;
    int inBox = 0;
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            if (plain.pixel(x, y) != kept.pixel(x, y)) {
                ++changed;
                inBox += box.contains(x / scale, y / scale) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(inBox, 2000) << "the legend";
    EXPECT_GT(changed - inBox, 500) << "the kept line";
}

TEST_F(CompareAndExport, TheAnalysisSheetListsTheKeptFitsBesideTheShownOnes) {
    const auto sheetText = [this] { return find<QTextBrowser>("AnalysisText")->toPlainText(); };
    window->CheckBox1->setChecked(true);
    window->Edit1->setText(QStringLiteral("45"));
    window->Edit5->setText(QStringLiteral("1e15"));
    setTemperatures("10", "1000", "1");
    run();
    const QString alone = sheetText();
    trigger("KeepForComparison1");
    window->Edit5->setText(QStringLiteral("1e16"));
    run();
    const QString both = sheetText();
    EXPECT_TRUE(both.startsWith(QStringLiteral("【比較用に保持した計算の推定値】")));
    EXPECT_TRUE(both.contains(QStringLiteral("Si ND1=1E16 ⊿ED1=45（表示中）")));
    EXPECT_TRUE(both.contains(QStringLiteral("Si ND1=1E15 ⊿ED1=45")));
    EXPECT_EQ(both.count(QStringLiteral("フリーズアウト")) - alone.count("フリーズアウト"), 2)
        << "one freeze-out row per run in the table";
    EXPECT_GT(both.indexOf(QStringLiteral("【傾きの意味】")),
              both.indexOf(QStringLiteral("Si ND1=1E15 ⊿ED1=45")))
        << "the table above the paragraphs";

    window->Button2->click();
    EXPECT_FALSE(sheetText().contains(QStringLiteral("（表示中）")));
    EXPECT_TRUE(sheetText().contains(QStringLiteral("Si ND1=1E15 ⊿ED1=45")));
    trigger("ClearComparison1");
    EXPECT_TRUE(sheetText().startsWith(QStringLiteral("計算を実行すると")));
}

// What `quibrel-sweep --csv FILE` prints.
std::string batchCsv(const QString& file) {
    return testing::batchToolOutput({QStringLiteral("--csv"), file});
}

TEST_F(CompareAndExport, TheCsvFileIsWhatTheBatchToolPrintsForTheSameFile) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"si", "10\r\n700\r\n1\r\n39\r\n0\r\n45\r\n0\r\n1E16\r\n0\r\n1E15\r\n0\r\n1\r\n"},
        {"ge", "10\r\n400\r\n0.5\r\n12\r\n0\r\n0\r\n0\r\n5E15\r\n0\r\n0\r\n0\r\n2\r\n"},
        {"gaas", "20\r\n900\r\n2\r\n0\r\n0\r\n26\r\n30\r\n0\r\n0\r\n3E17\r\n1E16\r\n3\r\n"},
        // Degenerate: Fermi-Dirac statistics, as the file's own 13th line asks.
        {"si-fd", "10\r\n300\r\n1\r\n45\r\n0\r\n0\r\n0\r\n1E20\r\n0\r\n0\r\n0\r\n1\r\n"
                  "statistics=fermi-dirac\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString np = path(c.name) + QStringLiteral(".np");
        QFile file(np);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
        file.close();
        dialogs.fileAnswers.push_back(np);
        trigger("Open1");
        ASSERT_TRUE(dialogs.messages.empty());
        ASSERT_NE(window->shownSweep(), nullptr);
        EXPECT_EQ(window->shownSweep()->settings.model.statistics == Statistics::FermiDirac,
                  QByteArray(c.file).contains("fermi-dirac"));

        dialogs.fileAnswers.push_back(path(c.name)); // no extension: ".csv" is added
        trigger("ExportCsv1");
        ASSERT_TRUE(dialogs.messages.empty());
        const QByteArray written = bytes(path(c.name) + QStringLiteral(".csv"));
        EXPECT_EQ(written.toStdString(), batchCsv(np));
        EXPECT_GT(written.count('\n'), 290);
        EXPECT_EQ(window->statusPanelText(0), QStringLiteral("　計算結果をCSVで保存しました。"));
    }
    ASSERT_EQ(dialogs.saveRequests.size(), 4u);
    EXPECT_EQ(dialogs.saveRequests[0].filter, QStringLiteral("CSV ファイル (*.csv)"));
    EXPECT_EQ(dialogs.saveRequests[0].initialName, path("*.csv"))
        << "at first in the folder a file was last opened from";
    EXPECT_EQ(dialogs.saveRequests[1].initialName, path("si") + QStringLiteral(".csv"))
        << "the name last saved under";

    // The context menu's twin; a name with its own extension is kept.
    dialogs.fileAnswers.push_back(path("si-fd.txt"));
    trigger("ExportCsv2");
    EXPECT_EQ(bytes(path("si-fd.txt")), bytes(path("si-fd.csv")));
}

TEST_F(CompareAndExport, WithoutResultsTheCsvCommandSaysSoAndWritesNothing) {
    const auto expectBox = [this](std::size_t count) {
        ASSERT_EQ(dialogs.messages.size(), count);
        EXPECT_EQ(dialogs.messages.back().text,
                  QStringLiteral("保存する計算結果がありません。先に計算を実行して下さい。"));
        EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral(" 情報 < 計算結果の保存 >"));
        EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Information);
        EXPECT_EQ(dialogs.messages.back().owner, window.get());
    };
    dialogs.fileAnswers.push_back(path("before"));
    trigger("ExportCsv1");
    expectBox(1);
    EXPECT_TRUE(dialogs.saveRequests.empty()) << "no dialog asked";
    runDonor("1e15");
    window->Button2->click();
    trigger("ExportCsv2");
    expectBox(2);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    runDonor("1e15");
    dialogs.fileAnswers.clear();
    dialogs.fileAnswers.push_back(std::nullopt);
    trigger("ExportCsv1");
    EXPECT_EQ(dialogs.messages.size(), 2u) << "cancelled: nothing";
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    dialogs.fileAnswers.push_back(path("missing/results.csv"));
    trigger("ExportCsv1");
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages.back().text,
              QStringLiteral("ファイル %1 を作成できません.").arg(path("missing/results.csv")));
    EXPECT_EQ(dialogs.messages.back().caption, applicationTitle());
    EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Error);
}

TEST_F(CompareAndExport, AnExistingCsvFileIsReplacedOnlyAfterAYesForTheNameWritten) {
    runDonor("1e15");
    const QByteArray old("old results\n");
    write(path("results.csv"), old);
    const QString question =
        QStringLiteral("ファイル %1 は既にあります。\n置き換えますか？").arg(path("results.csv"));
    const auto expectAsked = [&](std::size_t count) {
        ASSERT_EQ(dialogs.messages.size(), count);
        EXPECT_EQ(dialogs.messages.back().text, question);
        EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral(" 確認 < 計算結果の保存 >"));
        EXPECT_EQ(dialogs.messages.back().buttons, MessageButtons::YesNo);
        EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Warning);
        EXPECT_EQ(dialogs.messages.back().owner, window.get());
    };
    // Typed without its extension: the name written, "results.csv", is the one asked about.
    for (const char* typed : {"results", "results.csv"}) {
        SCOPED_TRACE(typed);
        const std::size_t before = dialogs.messages.size();
        dialogs.fileAnswers.push_back(path(typed));
        dialogs.answers.push_back(MessageAnswer::No);
        trigger("ExportCsv1");
        expectAsked(before + 1);
        EXPECT_EQ(bytes(path("results.csv")), old) << "No keeps the file";
        EXPECT_EQ(window->statusPanelText(0),
                  QStringLiteral("　計算結果のCSVへの保存を取り止めました。"));
    }
    dialogs.fileAnswers.push_back(path("results"));
    dialogs.answers.push_back(MessageAnswer::Yes);
    trigger("ExportCsv2");
    expectAsked(3);
    EXPECT_TRUE(bytes(path("results.csv")).startsWith("T_K,"));
    EXPECT_EQ(window->statusPanelText(0), QStringLiteral("　計算結果をCSVで保存しました。"));

    // A new name is written without a question, also when only its extension-less twin exists.
    write(path("plain"), old);
    dialogs.fileAnswers.push_back(path("plain"));
    trigger("ExportCsv1");
    EXPECT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(bytes(path("plain")), old);
    EXPECT_TRUE(bytes(path("plain.csv")).startsWith("T_K,"));

    // The designed Save goes on replacing its parameter file without a question.
    write(path("case.np"), old);
    save(path("case.np"));
    EXPECT_EQ(dialogs.messages.size(), 3u);
    EXPECT_NE(bytes(path("case.np")), old);
}

TEST_F(CompareAndExport, AFailedOrDeclinedExportSaysSoInTheStatusBar) {
    runDonor("1e15");
    dialogs.fileAnswers.push_back(path("first"));
    trigger("ExportCsv1");
    ASSERT_EQ(window->statusPanelText(0), QStringLiteral("　計算結果をCSVで保存しました。"));

    dialogs.fileAnswers.push_back(path("missing/results.csv"));
    trigger("ExportCsv1");
    ASSERT_EQ(dialogs.messages.size(), 1u) << "the error report";
    EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Error);
    EXPECT_EQ(window->statusPanelText(0),
              QStringLiteral("　計算結果をCSVで保存できませんでした。"));

    dialogs.fileAnswers.push_back(path("second"));
    trigger("ExportCsv2");
    EXPECT_EQ(window->statusPanelText(0), QStringLiteral("　計算結果をCSVで保存しました。"));
    dialogs.fileAnswers.push_back(std::nullopt); // the dialog cancelled
    trigger("ExportCsv2");
    EXPECT_EQ(window->statusPanelText(0),
              QStringLiteral("　計算結果のCSVへの保存を取り止めました。"));
}

} // namespace
} // namespace quibrel::ui
