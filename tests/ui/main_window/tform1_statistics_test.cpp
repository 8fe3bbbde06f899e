// Fermi-Dirac statistics in the window: the settings panel's check box, the status bar's name
// of the statistics on show, the note after a degenerate Boltzmann run, and the thirteenth line
// of a saved file.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "results/log_text.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/main_window/degeneracy_note.h"

namespace quibrel::ui {
namespace {

const QString kFermiDiracStatus = QStringLiteral("  フェルミ・ディラック統計");
const QString kBoltzmannStatus = QStringLiteral("  ボルツマン統計");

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
    DegeneracyNote* const note = window->DegeneracyNote;
    ASSERT_TRUE(note->isVisibleTo(window.get()));
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("縮退の警告：伝導帯では ")));
    EXPECT_TRUE(note->text().contains(QStringLiteral("～300 K でフェルミ準位がバンド端から 3kT")));
    EXPECT_TRUE(note->text().contains(QStringLiteral("フェルミ・ディラック統計で計算する")));
    EXPECT_FALSE(note->text().contains(QStringLiteral("価電子帯")));
    EXPECT_EQ(statisticsPanel(), QStringLiteral("  ボルツマン統計（縮退の警告）"));
    EXPECT_EQ(window->StatusPanels[1]->toolTip(), note->text());
    EXPECT_EQ(logText().section(QLatin1Char('\n'), 0, 0), QString::fromStdString(logHeaderText()));
    // Over the foot of the results, clear of the grid's scroll bar.
    EXPECT_EQ(note->parentWidget(), window->TabSheet1);
    EXPECT_EQ(note->geometry().bottom(), window->StringGrid1->geometry().bottom() - 1);
    EXPECT_LT(note->geometry().right(), window->StringGrid1->geometry().right() - 10);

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

// A run that stops at a check after clearing leaves no results, and so no statistics.
TEST_F(StatisticsInTheWindow, ARefusedRunLeavesNoStatistics) {
    enterHeavyDonor("1e19");
    run();
    ASSERT_FALSE(statisticsPanel().isEmpty());
    setTemperatures("-5", "300", "10");
    run();
    EXPECT_TRUE(statisticsPanel().isEmpty());
    EXPECT_FALSE(window->DegeneracyNote->isVisibleTo(window.get()));
}

} // namespace
} // namespace quibrel::ui
