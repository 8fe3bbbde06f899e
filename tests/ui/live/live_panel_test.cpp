// The live panel in the window: a drag draws without writing, a release is a Run.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QStatusBar>
#include <gtest/gtest.h>
#include <memory>

#include "commands/finished_sweep.h"
#include "files/number_format.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/charts/comparison_curves.h"
#include "ui/charts/result_charts.h"
#include "ui/live/live_panel.h"
#include "ui/live/live_scale.h"
#include "ui/main_window/results_grid_model.h"

namespace quibrel::ui::testing {
namespace {

class LivePanelTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        confirmOsFamily(2);
        enterDonorAcceptorCase();
        window->show();
        run();
        window->Live1->trigger();
        QApplication::processEvents();
    }

    QSlider* slider(const char* name) const {
        return window->LivePanel1->findChild<QSlider*>(QString::fromLatin1(name));
    }

    // Presses slider `name`, moves it through `positions` without the event loop running in
    // between, lets the loop run, and leaves it pressed.
    void drag(const char* name, std::initializer_list<int> positions) const {
        QSlider* const handle = slider(name);
        handle->setSliderDown(true);
        for (const int position : positions) {
            handle->setValue(position);
        }
        QApplication::processEvents();
    }

    struct Outputs {
        QString log;
        QStringList grid;
        QString record;
        QString status;
        QString carrier;
    };
    static Outputs outputsOf(TForm1& w) {
        Outputs out;
        out.log = w.OsFamily() == 1 ? w.RichEdit1->toPlainText() : w.Memo1->toPlainText();
        for (int row = 0; row < w.gridModel->rowCount(); ++row) {
            for (int column = 0; column < 5; ++column) {
                out.grid.append(w.gridModel->cell(row, column));
            }
        }
        out.record = w.Memo2->toPlainText();
        out.status =
            w.statusPanelText(0) + u'|' + w.statusPanelText(1) + u'|' + w.statusPanelText(2);
        out.carrier = w.Edit9->text() + u'|' + w.Edit10->text();
        return out;
    }
};

TEST_F(LivePanelTest, ReleasingGivesWhatTypingTheValueAndRunGive) {
    const Outputs before = outputsOf(*window);
    const int from = densityPosition("1E13");
    const int to = densityPosition("1E19");
    drag("LiveDensity1", {from});
    for (int position = from; position <= to; position += 7) {
        drag("LiveDensity1", {position});
    }
    drag("LiveDensity1", {to});
    EXPECT_EQ(window->Edit5->text(), QStringLiteral("1E19")) << "the edit shows the slider";
    ASSERT_NE(window->shownSweep(), nullptr);
    EXPECT_EQ(window->shownSweep()->settings.parameters.nd1, 1e19) << "the charts follow";
    const Outputs dragging = outputsOf(*window);
    EXPECT_EQ(dragging.log, before.log) << "no log line while the slider moves";
    EXPECT_EQ(dragging.grid, before.grid);
    EXPECT_EQ(dragging.record, before.record);
    EXPECT_EQ(dragging.status, before.status);
    EXPECT_EQ(dragging.carrier, before.carrier);

    slider("LiveDensity1")->setSliderDown(false);
    QApplication::processEvents();
    const Outputs released = outputsOf(*window);

    FakeDialogs typedDialogs;
    TForm1 typed(typedDialogs);
    typed.RadioButton7->setChecked(true);
    typedDialogs.answers.push_back(MessageAnswer::Yes);
    typed.Button5->click();
    typedDialogs.messages.clear();
    switchOn(typed.CheckBox1, typed.Edit1, "39", typed.Edit5, "1E19");
    switchOn(typed.CheckBox3, typed.Edit3, "45", typed.Edit7, "1e15");
    typed.Edit11->setText(QStringLiteral("10"));
    typed.Edit12->setText(QStringLiteral("700"));
    typed.Edit13->setText(QStringLiteral("1"));
    typed.show();
    typed.Button1->click();
    const Outputs expected = outputsOf(typed);

    EXPECT_TRUE(released.log == expected.log) << "the logs differ";
    EXPECT_EQ(released.grid, expected.grid);
    EXPECT_EQ(released.record, expected.record);
    EXPECT_EQ(released.status, expected.status);
    EXPECT_EQ(released.carrier, expected.carrier);
    EXPECT_EQ(dialogs.messages.size(), typedDialogs.messages.size());
    EXPECT_NE(released.log, before.log);
}

TEST_F(LivePanelTest, ReleasingOnARefusedValueShowsRunsMessage) {
    // A negative step: the live sweep is refused quietly, the Run on release with its box.
    window->Edit13->setText(QStringLiteral("-1"));
    drag("LiveLevel1", {40, 41});
    EXPECT_EQ(window->LivePanel1->sweepsMade(), 1);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("41"));
    const std::size_t before = dialogs.messages.size();
    slider("LiveLevel1")->setSliderDown(false);
    QApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), before + 1) << "the step check's message, as Run gives";
}

TEST_F(LivePanelTest, ABurstOfMovesComputesAtMostTwice) {
    const int start = window->LivePanel1->sweepsMade();
    QSlider* const handle = slider("LiveDensity1");
    handle->setSliderDown(true);
    for (int position = 0; position < 200; position += 2) {
        handle->setValue(position);
    }
    QApplication::processEvents();
    QApplication::processEvents();
    const int made = window->LivePanel1->sweepsMade() - start;
    EXPECT_GE(made, 1);
    EXPECT_LE(made, 2);
    EXPECT_EQ(window->shownSweep()->settings.parameters.nd1, ParseNumber(densityText(198)))
        << "the last value wins";
}

TEST_F(LivePanelTest, KeptRunsStayDrawnWhileDragging) {
    window->KeepForComparison1->trigger();
    drag("LiveDensity1", {densityPosition("1E14"), densityPosition("1E17")});
    EXPECT_EQ(window->comparisonCurves().count(), 1u);
    EXPECT_EQ(window->shownSweep()->settings.parameters.nd1, 1e17);
    slider("LiveDensity1")->setSliderDown(false);
    EXPECT_EQ(window->comparisonCurves().count(), 1u);
}

TEST_F(LivePanelTest, SlidersFollowTheRowsAndTheEdits) {
    EXPECT_TRUE(slider("LiveDensity1")->isVisible());
    EXPECT_TRUE(slider("LiveDensity3")->isVisible());
    EXPECT_FALSE(slider("LiveDensity2")->isVisible()) << "the second donor row is off";
    EXPECT_EQ(slider("LiveDensity1")->value(), densityPosition("1e16"));
    EXPECT_EQ(slider("LiveLevel3")->value(), 45);
    window->Edit5->setText(QStringLiteral("3.2e12"));
    EXPECT_EQ(slider("LiveDensity1")->value(), 50);
    window->CheckBox2->setChecked(true);
    EXPECT_TRUE(slider("LiveDensity2")->isVisible());
    window->Live1->trigger();
    EXPECT_FALSE(window->LivePanel1->isVisible());
}

} // namespace
} // namespace quibrel::ui::testing
