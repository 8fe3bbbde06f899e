// The main window's start-up state, the OS-family choice, the Help windows and Exit.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "tests/ui/support/fake_dialogs.h"
#include "ui/help/Kq_Versin.h"
#include "ui/help/Kq_kousin.h"
#include "ui/help/Kq_siyou.h"
#include "ui/main_window/Kq.h"

namespace {

using quibrel::ui::MessageAnswer;
using quibrel::ui::MessageButtons;
using quibrel::ui::testing::FakeDialogs;

class KqStartupTest : public ::testing::Test {
  protected:
    void SetUp() override { window = std::make_unique<TForm1>(dialogs); }

    template <class W = QWidget> W* find(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    void trigger(const char* action) const { find<QAction>(action)->trigger(); }

    FakeDialogs dialogs;
    std::unique_ptr<TForm1> window;
};

TEST_F(KqStartupTest, StartsWithTheOsPanelUpAndSiliconSelected) {
    EXPECT_EQ(window->OsFamily(), 1);
    EXPECT_EQ(window->ConfirmAnswer(), 0);
    EXPECT_EQ(window->statusPanelText(0), QStringLiteral("  ご使用のOSを選択して下さい。"));
    EXPECT_TRUE(window->statusPanelText(1).isEmpty());
    EXPECT_TRUE(window->statusPanelText(2).isEmpty());
    EXPECT_FALSE(find("Panel4")->isHidden());
    EXPECT_FALSE(find("Chart3")->isHidden());
    EXPECT_TRUE(find("Panel5")->isHidden());
    EXPECT_EQ(window->materialCode(), quibrel::kSilicon);
    const quibrel::MaterialConstants silicon = quibrel::materialConstantsFor(quibrel::kSilicon);
    EXPECT_EQ(window->material().electronMass, silicon.electronMass);
    EXPECT_EQ(window->material().gapAtZero, silicon.gapAtZero);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KqStartupTest, SelectMaterialChangesCodeAndConstantsTogether) {
    window->selectMaterial(quibrel::kGalliumArsenide);
    EXPECT_EQ(window->materialCode(), quibrel::kGalliumArsenide);
    EXPECT_EQ(window->material().gapAtZero,
              quibrel::materialConstantsFor(quibrel::kGalliumArsenide).gapAtZero);
    EXPECT_THROW(window->selectMaterial(4), std::invalid_argument);
    EXPECT_EQ(window->materialCode(), quibrel::kGalliumArsenide) << "a bad code changes nothing";
}

struct OsChoiceCase {
    const char* name;
    std::vector<const char*> picks; // radio buttons clicked before "O K", in order
    std::vector<MessageAnswer> answers;
    int osFamily;
    int confirmAnswer;
    bool panelHidden;
    bool memoHidden;
    bool richHidden;
    const char* panel0;
    const char* panel2;
};

const OsChoiceCase kOsChoices[] = {
    {"untouched 9x", {}, {MessageAnswer::Yes}, 1, 6, true, true, false, "", "  Windows 9x系"},
    {"NT", {"RadioButton7"}, {MessageAnswer::Yes}, 2, 6, true, false, true, "", "  Windows NT系"},
    {"NT then 9x",
     {"RadioButton7", "RadioButton6"},
     {MessageAnswer::Yes},
     1,
     6,
     true,
     true,
     false,
     "",
     "  Windows 9x系"},
    {"No keeps the panel",
     {"RadioButton7"},
     {MessageAnswer::No},
     2,
     7,
     false,
     false,
     false,
     "  ご使用のOSを選択して下さい。",
     ""},
    {"No, then yes",
     {"RadioButton7"},
     {MessageAnswer::No, MessageAnswer::Yes},
     2,
     6,
     true,
     false,
     true,
     "",
     "  Windows NT系"},
};

TEST_F(KqStartupTest, OsFamilyChoice) {
    for (const OsChoiceCase& c : kOsChoices) {
        SCOPED_TRACE(c.name);
        SetUp();
        dialogs.messages.clear();
        for (const char* pick : c.picks) {
            find<QRadioButton>(pick)->click();
        }
        for (const MessageAnswer answer : c.answers) {
            dialogs.answers.push_back(answer);
            find<QPushButton>("Button5")->click();
        }
        EXPECT_EQ(window->OsFamily(), c.osFamily);
        EXPECT_EQ(window->ConfirmAnswer(), c.confirmAnswer);
        EXPECT_EQ(find("Panel4")->isHidden(), c.panelHidden);
        EXPECT_EQ(find("Memo1")->isHidden(), c.memoHidden);
        EXPECT_EQ(find("RichEdit1")->isHidden(), c.richHidden);
        EXPECT_EQ(window->statusPanelText(0), QString::fromUtf8(c.panel0));
        EXPECT_EQ(window->statusPanelText(2), QString::fromUtf8(c.panel2));
        EXPECT_TRUE(
            find<QRadioButton>(c.osFamily == 1 ? "RadioButton6" : "RadioButton7")->isChecked());
        ASSERT_EQ(dialogs.messages.size(), c.answers.size()) << "every O K asks";
        for (const auto& shown : dialogs.messages) {
            EXPECT_EQ(shown.owner, window.get());
            EXPECT_EQ(shown.text, QStringLiteral("ご使用のOSを選択されましたか？"));
            EXPECT_EQ(shown.caption, QStringLiteral(" 最終確認"));
            EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
            EXPECT_EQ(shown.icon, quibrel::MessageIcon::Information);
        }
    }
}

TEST_F(KqStartupTest, HelpItemsShowTheirWindowOnce) {
    TAboutBox about;
    TForm2 history;
    TForm3 usage;
    AboutBox = &about;
    Form2 = &history;
    Form3 = &usage;
    const std::vector<std::pair<const char*, QWidget*>> items = {
        {"About1", &about}, {"P1", &history}, {"Tutorial1", &usage}, {"Tutorial2", &usage}};
    for (const auto& [item, shown] : items) {
        SCOPED_TRACE(item);
        shown->hide();
        const auto before = QApplication::topLevelWidgets().size();
        trigger(item);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(shown->isModal());
        trigger(item);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(QApplication::topLevelWidgets().size(), before) << "no second copy";
    }
    AboutBox = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    for (const char* item : {"About1", "P1", "Tutorial1", "Tutorial2"}) {
        trigger(item); // no window yet: nothing happens
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KqStartupTest, ExitClosesTheMainWindow) {
    window->show();
    ASSERT_TRUE(window->isVisible());
    trigger("Exit1");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(KqStartupTest, RightClickOnTheFirstSheetOpensTheContextMenu) {
    window->show();
    QWidget* const sheet = find("TabSheet1");
    const QPoint at(300, 440);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, sheet->mapToGlobal(at));
    QApplication::sendEvent(sheet, &event);
    auto* const popup = find<QMenu>("PopupMenu1");
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
}

} // namespace
