// Fermi-Dirac statistics in the window: the settings panel's check box, the status bar's name
// of the statistics on show, the notes after a degenerate Boltzmann run and after a run doped
// above the Mott density, the formula sheet's band densities, and the thirteenth line of a saved
// file.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

#include "results/log_text.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/formula/formula_sheet.h"
#include "ui/main_window/results_note.h"

namespace quibrel::ui {
namespace {

const QString kFermiDiracStatus = QStringLiteral("  フェルミ・ディラック統計");
const QString kBoltzmannStatus = QStringLiteral("  ボルツマン統計");
// The results log and grid's designed place on the first sheet.
const QRect kResultsPlace(16, 232, 593, 225);
const int kResultsBottom = kResultsPlace.bottom();
const int kResultsWidth = kResultsPlace.width();

class StatisticsInTheWindow : public testing::FileWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        confirmOsFamily(1);
    }

    // Si, one donor row at 45 meV and `density`, 250 K to 300 K by 10 K.
    void enterHeavyDonor(const char* density) const {
        switchOn(window->CheckBox1, window->Edit1, "45", window->Edit5, density);
        setTemperatures("250", "300", "10");
    }

    QString statisticsPanel() const { return window->statusPanelText(1); }
};

TEST_F(StatisticsInTheWindow, TheCheckBoxLiesInTheSettingsPanelUntickedAtStart) {
    QCheckBox* const box = find<QCheckBox>("FermiDiracCheckBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, window->FermiDiracCheckBox);
    EXPECT_EQ(box->text(), QStringLiteral("フェルミ・ディラック統計で計算する"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(window->Panel1->isAncestorOf(box));
    EXPECT_TRUE(statisticsPanel().isEmpty());
    EXPECT_FALSE(window->DegeneracyNote->isVisibleTo(window.get()));

    // It takes effect with the next run; "適用" closes the panel and keeps it ticked.
    find<QAction>("E1")->trigger();
    EXPECT_TRUE(box->isVisibleTo(window.get()));
    box->click();
    window->Button4->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(window->Panel1->isVisibleTo(window.get()));
}

// The designed run, untouched: the designed header, twelve saved lines (47 bytes), and the
// empty status panel where the progress bar lay (statistics are named once Fermi-Dirac is used).
TEST_F(StatisticsInTheWindow, ABoltzmannRunIsTheDesignedOne) {
    enterDonorAcceptorCase();
    run();
    EXPECT_EQ(logText().section(QLatin1Char('\n'), 0, 0), QString::fromStdString(logHeaderText()));
    EXPECT_TRUE(statisticsPanel().isEmpty());
    EXPECT_FALSE(window->ProgressBar1->isVisibleTo(window.get()));
    EXPECT_FALSE(window->DegeneracyNote->isVisibleTo(window.get()));
    save(path("boltzmann.np"));
    EXPECT_EQ(bytes(path("boltzmann.np")), testing::workedExampleBytes());
    EXPECT_EQ(bytes(path("boltzmann.np")).size(), 47);
}

TEST_F(StatisticsInTheWindow, AFermiDiracRunSavesItsThirteenthLineAndOpensAsItRan) {
    enterDonorAcceptorCase();
    window->FermiDiracCheckBox->setChecked(true);
    run();
    const QString fermiDiracLog = logText();
    EXPECT_EQ(fermiDiracLog.section(QLatin1Char('\n'), 0, 0),
              QString::fromStdString(logHeaderText(Statistics::FermiDirac)));
    EXPECT_EQ(statisticsPanel(), kFermiDiracStatus);
    save(path("fermi-dirac.np"));
    EXPECT_EQ(bytes(path("fermi-dirac.np")),
              testing::workedExampleBytes() + QByteArray("statistics=fermi-dirac\r\n"));

    // Opened with the box unticked and the results cleared: the file ticks it and replays.
    window->FermiDiracCheckBox->setChecked(false);
    window->Button2->click();
    EXPECT_TRUE(statisticsPanel().isEmpty());
    open(path("fermi-dirac.np"));
    EXPECT_TRUE(window->FermiDiracCheckBox->isChecked());
    EXPECT_EQ(logText(), fermiDiracLog);
    EXPECT_EQ(statisticsPanel(), kFermiDiracStatus);

    // A twelve-line file is a Boltzmann file: it unticks the box.
    write(path("twelve.np"), testing::workedExampleBytes());
    open(path("twelve.np"));
    EXPECT_FALSE(window->FermiDiracCheckBox->isChecked());
    EXPECT_EQ(statisticsPanel(), kBoltzmannStatus) << "named, now that both have been used";
    EXPECT_NE(logText(), fermiDiracLog);
}

// 1E19 at 250 K to 300 K comes within 3 kT of the conduction band edge. The note and the status
// panel say so without a box; the log is the designed one.
TEST_F(StatisticsInTheWindow, ADegenerateBoltzmannRunLeavesANoteNotABox) {
    enterHeavyDonor("1e19");
    dialogs.messages.clear();
    run();
    EXPECT_TRUE(dialogs.messages.empty());
    ResultsNote* const note = window->DegeneracyNote;
    ASSERT_TRUE(note->isVisibleTo(window.get()));
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("縮退の警告：伝導帯では ")));
    EXPECT_TRUE(note->text().contains(QStringLiteral("～300 K でフェルミ準位がバンド端から 3kT")));
    EXPECT_TRUE(note->text().contains(QStringLiteral("フェルミ・ディラック統計で計算する")));
    EXPECT_FALSE(note->text().contains(QStringLiteral("価電子帯")));
    EXPECT_EQ(statisticsPanel(), QStringLiteral("  ボルツマン統計（縮退の警告）"));
    EXPECT_EQ(window->StatusPanels[1]->toolTip(), note->text());
    EXPECT_EQ(logText().section(QLatin1Char('\n'), 0, 0), QString::fromStdString(logHeaderText()));
    // Across the foot of the results, under the heavy-doping note (1E19 is above Si's Mott
    // density), the grid ending above both.
    EXPECT_EQ(note->parentWidget(), window->TabSheet1);
    EXPECT_EQ(note->geometry().bottom(), kResultsBottom);
    EXPECT_EQ(note->geometry().width(), kResultsWidth);
    EXPECT_EQ(window->StringGrid1->geometry().bottom(),
              window->HeavyDopingNote->geometry().top() - 1);

    find<QToolButton>("DegeneracyNoteClose")->click();
    EXPECT_FALSE(note->isVisibleTo(window.get()));
    EXPECT_EQ(statisticsPanel(), QStringLiteral("  ボルツマン統計（縮退の警告）"));

    run();
    EXPECT_TRUE(note->isVisibleTo(window.get()));
    window->Button2->click();
    EXPECT_FALSE(note->isVisibleTo(window.get()));
    EXPECT_TRUE(statisticsPanel().isEmpty());

    // The same inputs with Fermi-Dirac bands: right, so nothing to warn about.
    window->FermiDiracCheckBox->setChecked(true);
    run();
    EXPECT_FALSE(note->isVisibleTo(window.get()));
    EXPECT_EQ(statisticsPanel(), kFermiDiracStatus);
}

// Ge with a 12 meV donor at 3E17 from 10 K to 1000 K is degenerate up to 183 K and again from
// 794 K, not between: the note and the status panel's tip name both spans.
TEST_F(StatisticsInTheWindow, TheDegeneracyNoteNamesEachSpan) {
    window->RadioButton2->click();
    switchOn(window->CheckBox1, window->Edit1, "12", window->Edit5, "3e17");
    setTemperatures("10", "1000", "1");
    run();
    const ResultsNote* const note = window->DegeneracyNote;
    ASSERT_TRUE(note->isVisibleTo(window.get()));
    EXPECT_TRUE(note->text().startsWith(QStringLiteral(
        "縮退の警告：伝導帯では 26～183 K、794～1000 K でフェルミ準位がバンド端から 3kT 以内")))
        << note->text().toStdString();
    EXPECT_EQ(window->StatusPanels[1]->toolTip(), note->text());
}

// A note must not take the grid from the user: with both notes up, every row can be scrolled
// into sight above them, both scroll bars lie clear of them, and Clear gives the grid its whole
// place back.
TEST_F(StatisticsInTheWindow, TheNotesLeaveEveryRowAndBothScrollBarsInReach) {
    window->show();
    switchOn(window->CheckBox1, window->Edit1, "45", window->Edit5, "1e19");
    setTemperatures("250", "500", "1");
    run();
    const std::vector<const ResultsNote*> notes{window->DegeneracyNote, window->HeavyDopingNote};
    for (const ResultsNote* const note : notes) {
        ASSERT_TRUE(note->isVisibleTo(window.get()));
    }
    QTableView* const grid = window->StringGrid1;
    const auto onSheet = [this](const QWidget* part) {
        return QRect(part->mapTo(window->TabSheet1, QPoint(0, 0)), part->size());
    };
    grid->horizontalScrollBar()->setValue(0);
    grid->resize(grid->size()); // lets a pending layout settle, as the event loop would
    QApplication::processEvents();
    const std::vector<const QWidget*> parts{grid->viewport(), grid->verticalScrollBar(),
                                            grid->horizontalScrollBar()};
    for (const QWidget* const part : parts) {
        if (!part->isVisibleTo(grid)) {
            continue;
        }
        for (const ResultsNote* const note : notes) {
            EXPECT_FALSE(onSheet(part).intersects(note->geometry()))
                << part->metaObject()->className() << " under " << note->objectName().toStdString();
        }
    }
    grid->scrollToBottom();
    const int last = grid->model()->rowCount() - 1;
    const QRect lastRow = grid->visualRect(grid->model()->index(last, 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(lastRow)) << "the last row scrolls into sight";

    window->Button2->click();
    EXPECT_EQ(grid->geometry(), kResultsPlace);
    EXPECT_EQ(window->Memo1->geometry(), kResultsPlace);
}

// Above the host's Mott density the model's isolated levels are no longer the crystal: a note
// says so after a run of either statistics, and names what the model leaves out.
TEST_F(StatisticsInTheWindow, AHeavilyDopedRunLeavesANoteUnderEitherStatistics) {
    ResultsNote* const heavy = window->HeavyDopingNote;
    ASSERT_NE(heavy, nullptr);
    EXPECT_EQ(heavy, find<ResultsNote>("HeavyDopingNote"));
    EXPECT_FALSE(heavy->isVisibleTo(window.get()));

    // Below Si's 3.7E18 for donors: nothing, however degenerate.
    enterHeavyDonor("3.6e18");
    run();
    EXPECT_FALSE(heavy->isVisibleTo(window.get()));

    enterHeavyDonor("1e20");
    window->FermiDiracCheckBox->setChecked(true);
    dialogs.messages.clear();
    run();
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_TRUE(heavy->isVisibleTo(window.get()));
    EXPECT_FALSE(window->DegeneracyNote->isVisibleTo(window.get()));
    EXPECT_TRUE(heavy->text().startsWith(QStringLiteral(
        "高濃度ドープの注意：ドナー密度 1E20 cm^-3 は Si のドナーのモット密度（約 3.7E18 "
        "cm^-3）を超えています。")))
        << heavy->text().toStdString();
    for (const char* missing : {"不純物帯", "バンドギャップの縮小", "金属・絶縁体転移"}) {
        EXPECT_TRUE(heavy->text().contains(QString::fromUtf8(missing))) << missing;
    }
    // Alone, it rests on the foot of the results, where the degeneracy note would.
    EXPECT_EQ(heavy->geometry().bottom(), kResultsBottom);
    EXPECT_EQ(window->StringGrid1->geometry().bottom(), heavy->geometry().top() - 1);

    // With the degeneracy note of a Boltzmann run: stacked on it, neither covering the other;
    // when that one is closed, it moves down to the foot.
    window->FermiDiracCheckBox->setChecked(false);
    run();
    ResultsNote* const degenerate = window->DegeneracyNote;
    ASSERT_TRUE(degenerate->isVisibleTo(window.get()));
    ASSERT_TRUE(heavy->isVisibleTo(window.get()));
    EXPECT_EQ(degenerate->geometry().bottom(), kResultsBottom);
    EXPECT_EQ(heavy->geometry().bottom(), degenerate->geometry().top() - 1);
    EXPECT_GE(heavy->geometry().top(), window->StringGrid1->geometry().top());
    EXPECT_EQ(heavy->geometry().left(), degenerate->geometry().left());
    EXPECT_EQ(window->StringGrid1->geometry().bottom(), heavy->geometry().top() - 1);
    find<QToolButton>("DegeneracyNoteClose")->click();
    EXPECT_EQ(heavy->geometry().bottom(), kResultsBottom);
    EXPECT_EQ(window->StringGrid1->geometry().bottom(), heavy->geometry().top() - 1);

    find<QToolButton>("HeavyDopingNoteClose")->click();
    EXPECT_FALSE(heavy->isVisibleTo(window.get()));
    run();
    EXPECT_TRUE(heavy->isVisibleTo(window.get()));
    window->Button2->click();
    EXPECT_FALSE(heavy->isVisibleTo(window.get()));
}

// The thresholds follow the crystal and the kind: 2E17 acceptors are above Ge's figure
// (1.9E17) and below GaAs's (1E18); 2E16 donors are above GaAs's (1E16) only.
TEST_F(StatisticsInTheWindow, TheHeavyDopingNoteFollowsTheCrystalAndTheKind) {
    struct Case {
        const char* name;
        QRadioButton* TForm1::*crystal;
        bool donors; // else acceptors
        const char* density;
        bool shown;
    };
    const Case cases[] = {
        {"Ge acceptors 2E17", &TForm1::RadioButton2, false, "2e17", true},
        {"GaAs acceptors 2E17", &TForm1::RadioButton3, false, "2e17", false},
        {"GaAs donors 2E16", &TForm1::RadioButton3, true, "2e16", true},
        {"Si donors 2E16", &TForm1::RadioButton1, true, "2e16", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (window.get()->*c.crystal)->click();
        window->CheckBox1->setChecked(false);
        window->CheckBox3->setChecked(false);
        if (c.donors) {
            switchOn(window->CheckBox1, window->Edit1, "6", window->Edit5, c.density);
        } else {
            switchOn(window->CheckBox3, window->Edit3, "30", window->Edit7, c.density);
        }
        setTemperatures("100", "300", "50");
        run();
        EXPECT_EQ(window->HeavyDopingNote->isVisibleTo(window.get()), c.shown);
    }
}

// The formula sheet shows the band densities of the results on show: the Fermi-Dirac forms
// after a Fermi-Dirac run, the designed pictures, pixel for pixel, after a Boltzmann run and
// with no results.
TEST_F(StatisticsInTheWindow, TheFormulaSheetShowsTheStatisticsOfTheResults) {
    FormulaSheet* const sheet = window->Panel3;
    const QImage designed = sheet->grab().toImage();
    auto shown = [this, sheet](const char* name) {
        const QWidget* const picture = find<QWidget>(name);
        return picture != nullptr && picture->isVisibleTo(sheet);
    };
    EXPECT_TRUE(shown("Image1"));
    EXPECT_FALSE(shown("FermiDiracImage1"));

    enterDonorAcceptorCase();
    window->FermiDiracCheckBox->setChecked(true);
    run();
    EXPECT_EQ(sheet->statistics(), Statistics::FermiDirac);
    for (const char* name :
         {"FermiDiracImage1", "FermiDiracImage2", "FermiDiracImage3", "FermiDiracImage4",
          "FermiDiracIntegralLabel", "Image3", "Image4", "Image5"}) {
        EXPECT_TRUE(shown(name)) << name;
    }
    EXPECT_FALSE(shown("Image1"));
    EXPECT_FALSE(shown("Image2"));
    EXPECT_NE(sheet->grab().toImage(), designed);

    window->Button2->click();
    EXPECT_EQ(sheet->statistics(), Statistics::Boltzmann);
    EXPECT_EQ(sheet->grab().toImage(), designed);

    window->FermiDiracCheckBox->setChecked(true);
    run();
    window->FermiDiracCheckBox->setChecked(false);
    run();
    EXPECT_EQ(sheet->statistics(), Statistics::Boltzmann);
    EXPECT_TRUE(shown("Image1"));
    EXPECT_FALSE(shown("FermiDiracImage3"));
    EXPECT_EQ(sheet->grab().toImage(), designed);
}

// The settings panel says what Fermi-Dirac statistics set right and what they do not.
TEST_F(StatisticsInTheWindow, TheSettingsPanelClaimsNoMoreThanTheStatistics) {
    const QString text = find<QLabel>("FermiDiracLabel")->text();
    EXPECT_FALSE(text.contains(QStringLiteral("正確です")));
    for (const char* said : {"縮退したキャリアの統計", "不純物帯", "バンドギャップの縮小"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
    }
}

// A run that stops at a check after clearing leaves no results, and so no statistics.
TEST_F(StatisticsInTheWindow, ARefusedRunLeavesNoStatistics) {
    enterHeavyDonor("1e19");
    run();
    ASSERT_FALSE(statisticsPanel().isEmpty());
    setTemperatures("-5", "300", "10");
    run();
    EXPECT_TRUE(statisticsPanel().isEmpty());
    EXPECT_FALSE(window->DegeneracyNote->isVisibleTo(window.get()));
    EXPECT_FALSE(window->HeavyDopingNote->isVisibleTo(window.get()));
}

} // namespace
} // namespace quibrel::ui
