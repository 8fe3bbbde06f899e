// The settings panel, the hints and temperature switches, the chart view switches and the
// pairs of menu items.
#include <QAction>
#include <QChartView>
#include <QLabel>
#include <QTabWidget>
#include <QXYSeries>
#include <gtest/gtest.h>

#include "results/status_texts.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/main_window/chart_view_switches.h"
#include "ui/main_window/hinted_input_controls.h"
#include "ui/toolkit/hints.h"

namespace quibrel::ui {
namespace {

class SettingsAndViews : public testing::MainWindowTest {
  protected:
    // The design name of what the user sees at `at` on `sheet`: the chart, label or panel
    // lying on top there.
    QString seenAt(QWidget* sheet, QPoint at) const {
        for (QWidget* w = sheet->childAt(at); w != nullptr && w != sheet; w = w->parentWidget()) {
            const QString name = w->objectName();
            if (name.startsWith(QLatin1String("Chart")) ||
                name.startsWith(QLatin1String("Label"))) {
                return name;
            }
        }
        return {};
    }

    // What is seen over each half of the carrier sheet, and over the legend labels' places.
    std::vector<std::string> carrierSheetSeen() const {
        QWidget* const sheet = window->TabSheet2;
        std::vector<QPoint> places{{180, 300}, {560, 300}};
        if (!window->Panel5->isHidden()) {
            places = {{180, 300}};
            for (const char* legend : {"Label43", "Label44"}) {
                auto* const label = find<QLabel>(legend);
                places.push_back(label->mapTo(sheet, label->rect().center()));
            }
        }
        std::vector<std::string> seen;
        for (const QPoint place : places) {
            seen.push_back(seenAt(sheet, place).toStdString());
        }
        return seen;
    }

    static std::vector<std::string> names(const std::vector<std::string_view>& table) {
        return {table.begin(), table.end()};
    }
};

TEST_F(SettingsAndViews, TheSettingsPanelOpensFromEitherMenuAndOnlyApplyClosesIt) {
    for (const char* item : {"E1", "N9"}) {
        SCOPED_TRACE(item);
        SetUp();
        find<QAction>(item)->trigger();
        find<QAction>(item)->trigger(); // twice: no change
        EXPECT_FALSE(window->Panel1->isHidden());
        EXPECT_FALSE(window->Panel2->isHidden()) << "実行不可 over Run and Clear";
        EXPECT_EQ(window->statusPanelText(0), QString::fromUtf8(kSettingsOpenStatus.data()));
        window->Button4->click();
        EXPECT_TRUE(window->Panel1->isHidden());
        EXPECT_TRUE(window->Panel2->isHidden());
        EXPECT_EQ(window->statusPanelText(0), QString::fromUtf8(kSettingsAppliedStatus.data()));
    }
}

TEST_F(SettingsAndViews, HintsGoOffForGoodAndTheTemperaturesUnlockForGood) {
    window->CheckBox5->setChecked(true);
    window->CheckBox5->setChecked(false);
    for (const std::string_view name : hintedInputControls()) {
        EXPECT_FALSE(showsHint(*find(std::string(name).c_str()))) << name;
    }
    EXPECT_TRUE(showsHint(*find("RadioGroup1")));

    window->CheckBox6->setChecked(true);
    window->CheckBox6->setChecked(false);
    for (QLineEdit* edit : {window->Edit11, window->Edit12, window->Edit13}) {
        EXPECT_FALSE(edit->isReadOnly());
    }
}

TEST_F(SettingsAndViews, TheSwitchesShowTheChartsOfTheirTable) {
    window->show();
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    EXPECT_EQ(carrierSheetSeen(), names(carrierChartsSeen(false, false)));
    // Every order of switching lands on the table's view.
    const std::vector<std::pair<bool, bool>> steps{{false, true},  {true, true},  {true, false},
                                                   {false, false}, {true, false}, {true, true},
                                                   {false, true}};
    for (const auto& [merged, inverse] : steps) {
        window->CheckBox8->setChecked(merged);
        window->CheckBox7->setChecked(inverse);
        EXPECT_EQ(carrierSheetSeen(), names(carrierChartsSeen(merged, inverse)))
            << merged << " " << inverse;
    }
    EXPECT_EQ(carrierSheetSeen(), (std::vector<std::string>{"Chart5", "Chart6"}));

    window->PageControl1->setCurrentWidget(window->TabSheet3);
    window->RadioButton5->setChecked(true);
    EXPECT_EQ(seenAt(window->TabSheet3, {250, 200}).toStdString(), fermiChartSeen(true));
    window->RadioButton4->setChecked(true);
    EXPECT_EQ(seenAt(window->TabSheet3, {250, 200}).toStdString(), fermiChartSeen(false));
}

TEST_F(SettingsAndViews, ANewlyShownChartAlreadyHoldsTheWholeSweep) {
    window->show();
    confirmOsFamily(2);
    switchOn(window->CheckBox1, window->Edit1, "39", window->Edit5, "1e16");
    run();
    const auto drawn = [](QChartView* chart) {
        return qobject_cast<QXYSeries*>(chart->chart()->series().front())->count();
    };
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    EXPECT_EQ(drawn(window->Chart1), 691);
    window->CheckBox7->setChecked(true);
    EXPECT_EQ(drawn(window->Chart5), 691);
    window->PageControl1->setCurrentWidget(window->TabSheet3);
    window->RadioButton5->setChecked(true);
    EXPECT_EQ(drawn(window->Chart2), 691);
}

TEST_F(SettingsAndViews, EveryMenuItemIsBound) {
    // Items whose command opens a dialog: cancelled here, so each asks once.
    for (const char* item : {"Open1", "Open2"}) {
        find<QAction>(item)->trigger();
    }
    for (const char* item : {"S1", "N7"}) {
        find<QAction>(item)->trigger();
    }
    EXPECT_EQ(dialogs.openRequests.size(), 2u);
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(dialogs.openRequests[0].filter, dialogs.openRequests[1].filter);
    EXPECT_EQ(dialogs.saveRequests[0].initialName, dialogs.saveRequests[1].initialName);
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace quibrel::ui
