// The input panel in the window: dopant rows, impurity presets, default sets, Initialize and
// the sample buttons.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "results/status_texts.h"
#include "tests/ui/support/main_window_fixture.h"

namespace quibrel::ui {
namespace {

// A first row and the second row it governs, by design names.
struct RowPair {
    const char* first;
    const char* level;
    const char* density;
    const char* combo;
    const char* second;
    const char* secondLevel;
    const char* secondDensity;
    const char* secondCombo;
    const char* twins[3];    // white stand-ins of the second row's captions
    const char* captions[2]; // the second row's own captions
};

const RowPair kPairs[] = {
    {"CheckBox1",
     "Edit1",
     "Edit5",
     "ComboBox1",
     "CheckBox2",
     "Edit2",
     "Edit6",
     "ComboBox2",
     {"Label27", "Label29", "Label30"},
     {"Label24", "Label20"}},
    {"CheckBox3",
     "Edit3",
     "Edit7",
     "ComboBox3",
     "CheckBox4",
     "Edit4",
     "Edit8",
     "ComboBox4",
     {"Label28", "Label31", "Label32"},
     {"Label26", "Label22"}},
};

class InputPanel : public testing::MainWindowTest {
  protected:
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QCheckBox* box(const char* name) const { return find<QCheckBox>(name); }

    // "0", read-only: a row that is off.
    void expectOff(const char* level, const char* density) const {
        for (const char* name : {level, density}) {
            EXPECT_EQ(edit(name)->text(), QStringLiteral("0")) << name;
            EXPECT_TRUE(edit(name)->isReadOnly()) << name;
        }
    }
    // Emptied, editable: a row just switched on.
    void expectJustOn(const char* level, const char* density) const {
        for (const char* name : {level, density}) {
            EXPECT_TRUE(edit(name)->text().isEmpty()) << name;
            EXPECT_FALSE(edit(name)->isReadOnly()) << name;
        }
    }
    void expectSecondRowReachable(const RowPair& p, bool reachable) const {
        EXPECT_EQ(!find(p.second)->isHidden(), reachable);
        for (const char* twin : p.twins) {
            EXPECT_EQ(find(twin)->isHidden(), reachable) << twin;
        }
        for (const char* caption : p.captions) {
            EXPECT_EQ(!find(caption)->isHidden(), reachable) << caption;
        }
    }
};

TEST_F(InputPanel, RowsSwitchOnAndOffAsTheirStateTableSays) {
    for (const RowPair& p : kPairs) {
        SCOPED_TRACE(p.first);
        expectOff(p.level, p.density);
        EXPECT_TRUE(find(p.combo)->isHidden());
        expectSecondRowReachable(p, false);

        edit(p.level)->setText(QStringLiteral("12")); // even a typed value goes
        box(p.first)->setChecked(true);
        expectJustOn(p.level, p.density);
        EXPECT_FALSE(find(p.combo)->isHidden());
        expectSecondRowReachable(p, true);

        box(p.second)->setChecked(true);
        expectJustOn(p.secondLevel, p.secondDensity);
        EXPECT_FALSE(find(p.secondCombo)->isHidden());
        edit(p.secondLevel)->setText(QStringLiteral("100"));

        // Off with the second row on: its box hides while checked, its edits read "0" but stay
        // editable, its combo box stays.
        box(p.first)->setChecked(false);
        expectOff(p.level, p.density);
        EXPECT_TRUE(find(p.combo)->isHidden());
        expectSecondRowReachable(p, false);
        EXPECT_TRUE(box(p.second)->isChecked());
        EXPECT_EQ(edit(p.secondLevel)->text(), QStringLiteral("0"));
        EXPECT_FALSE(edit(p.secondLevel)->isReadOnly());
        EXPECT_FALSE(find(p.secondCombo)->isHidden());

        // On again: the second row comes back still checked, its handler not run.
        box(p.first)->setChecked(true);
        expectSecondRowReachable(p, true);
        EXPECT_TRUE(box(p.second)->isChecked());
        EXPECT_EQ(edit(p.secondLevel)->text(), QStringLiteral("0"));

        box(p.second)->setChecked(false);
        expectOff(p.secondLevel, p.secondDensity);
        EXPECT_TRUE(find(p.secondCombo)->isHidden());
    }
}

TEST_F(InputPanel, InitializeTurnsEveryRowOffEvenAHiddenCheckedSecondRow) {
    window->CheckBox6->setChecked(true); // temperatures unlocked
    window->N41Click();                  // all four rows on
    setTemperatures("20", "30", "2");
    window->RadioButton3->setChecked(true);
    window->CheckBox1->setChecked(false); // CheckBox2 now hidden, still checked
    window->ComboBox1->setEditText(QStringLiteral("Li"));

    window->Button3->click();
    EXPECT_TRUE(window->RadioButton1->isChecked());
    EXPECT_EQ(window->materialCode(), kSilicon);
    EXPECT_EQ(window->Edit11->text(), QStringLiteral("10"));
    EXPECT_EQ(window->Edit12->text(), QStringLiteral("700"));
    EXPECT_EQ(window->Edit13->text(), QStringLiteral("1"));
    EXPECT_FALSE(window->Edit11->isReadOnly()) << "Initialize does not lock them again";
    EXPECT_EQ(window->statusPanelText(0), QString::fromUtf8(kInitializedStatus.data()));
    for (const RowPair& p : kPairs) {
        EXPECT_FALSE(box(p.first)->isChecked());
        EXPECT_FALSE(box(p.second)->isChecked());
        expectOff(p.level, p.density);
        expectOff(p.secondLevel, p.secondDensity);
        EXPECT_TRUE(find(p.secondCombo)->isHidden());
    }
    EXPECT_EQ(window->ComboBox1->currentText(), QStringLiteral("Li")) << "combo texts stay";
}

TEST_F(InputPanel, PresetsFollowTheUsersPickOrTypingOnly) {
    window->CheckBox1->setChecked(true);
    window->CheckBox3->setChecked(true);
    QTest::keyClicks(window->ComboBox1->lineEdit(), QStringLiteral("Sb"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("39"));
    window->ComboBox1->lineEdit()->clear();
    window->Edit1->setText(QStringLiteral("1"));
    QTest::keyClicks(window->ComboBox1->lineEdit(), QStringLiteral("sb"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("1")) << "case-sensitive";

    const int in = window->ComboBox3->findText(QStringLiteral("In"));
    window->ComboBox3->setCurrentIndex(in);
    emit window->ComboBox3->activated(in);
    EXPECT_EQ(window->Edit3->text(), QStringLiteral("16"));
    EXPECT_TRUE(window->Edit7->text().isEmpty()) << "the density is not touched";
    window->ComboBox3->setCurrentIndex(0);
    emit window->ComboBox3->activated(0); // 指定なし
    EXPECT_EQ(window->Edit3->text(), QStringLiteral("16"));

    window->ComboBox1->setEditText(QStringLiteral("As")); // set by code: no preset
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("1"));
}

TEST_F(InputPanel, DefaultSetsFromEitherMenuGiveTheSameInputs) {
    const auto snapshot = [this] {
        QStringList state;
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                 "Edit8", "Edit11", "Edit12", "Edit13"}) {
            state << edit(name)->text() + (edit(name)->isReadOnly() ? "/ro" : "");
        }
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
            state << find<QComboBox>(name)->currentText() +
                         (find(name)->isHidden() ? "/hidden" : "");
        }
        for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
            state << (box(name)->isChecked() ? "on" : "off");
        }
        state << QString::number(window->materialCode());
        return state;
    };
    const std::pair<const char*, const char*> items[] = {
        {"N3", "N12"}, {"N4", "N21"}, {"N5", "N31"}, {"N6", "N41"}};
    std::vector<QStringList> states;
    for (const auto& [mainItem, popupItem] : items) {
        SetUp();
        window->RadioButton3->setChecked(true);
        find<QAction>(mainItem)->trigger();
        const QStringList fromMain = snapshot();
        SetUp();
        window->RadioButton3->setChecked(true);
        find<QAction>(popupItem)->trigger();
        EXPECT_EQ(snapshot(), fromMain) << mainItem;
        states.push_back(fromMain);
    }
    EXPECT_EQ(states[1].mid(0, 8),
              (QStringList{"39", "0/ro", "45", "0/ro", "1e16", "0/ro", "1e15", "0/ro"}));
    EXPECT_EQ(states[1].mid(11, 4), (QStringList{"Sb", "/hidden", "B", "/hidden"}));
    EXPECT_EQ(states[1].back(), QStringLiteral("1")) << "every set picks Si";
    EXPECT_EQ(states[3].mid(11, 4),
              (QStringList{"Sb", QStringLiteral("指定なし"), "B", QStringLiteral("指定なし")}));

    // Set 2 then set 1: set 1 leaves the acceptor row as set 2 left it.
    SetUp();
    window->N21Click();
    window->N12Click();
    EXPECT_TRUE(window->CheckBox3->isChecked());
    EXPECT_EQ(window->Edit3->text(), QStringLiteral("45"));
    EXPECT_EQ(window->Edit7->text(), QStringLiteral("1e15"));
    EXPECT_EQ(window->ComboBox3->currentText(), QStringLiteral("B"));
}

TEST_F(InputPanel, SampleButtonsSelectTheirCrystal) {
    window->RadioButton2->click();
    EXPECT_EQ(window->materialCode(), kGermanium);
    EXPECT_EQ(window->material().gapAtZero, materialConstantsFor(kGermanium).gapAtZero);
    window->RadioButton3->click();
    EXPECT_EQ(window->materialCode(), kGalliumArsenide);
    window->setMaterialCode(4);    // as after loading a file with code 4
    window->RadioButton3->click(); // already checked: nothing runs
    EXPECT_EQ(window->materialCode(), 4);
    window->RadioButton1->click();
    EXPECT_EQ(window->materialCode(), kSilicon);
}

} // namespace
} // namespace quibrel::ui
