// The event, error-report, hint and font semantics the windows are written against.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include "tests/ui/support/fake_dialogs.h"
#include "ui/toolkit/control_events.h"
#include "ui/toolkit/error_report.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/hints.h"

namespace quibrel::ui {
namespace {

using testing::FakeDialogs;

// Inside the box or ring of a check box or radio button placed by BehaviourLayer::place.
const QPoint kIndicator(6, 12);

class BehaviourLayer : public ::testing::Test {
  protected:
    FakeDialogs dialogs;
    QWidget window;
    int runs = 0;

    void SetUp() override {
        window.resize(300, 300);
        window.show();
    }

    // A child laid where the mouse can reach it.
    template <typename Control> Control* place(Control* control, const int y) {
        control->setGeometry(10, y, 120, 24);
        control->show();
        return control;
    }

    std::function<void()> counter() {
        return [this] { ++runs; };
    }
};

TEST_F(BehaviourLayer, CheckBoxRunsExactlyWhenItsStateChanges) {
    auto* const box = place(new QCheckBox(&window), 10);
    onCheckBoxClick(dialogs, box, &window, counter());

    box->setChecked(false);
    EXPECT_EQ(runs, 0) << "unchanged state from code";
    box->setChecked(true);
    EXPECT_EQ(runs, 1) << "changed from code";
    box->setChecked(true);
    EXPECT_EQ(runs, 1) << "unchanged state from code";
    QTest::mouseClick(box, Qt::LeftButton, {}, kIndicator);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(runs, 2) << "changed by the user";
    box->click();
    EXPECT_EQ(runs, 3);
}

TEST_F(BehaviourLayer, RadioButtonRunsWhenItBecomesChecked) {
    auto* const first = place(new QRadioButton(&window), 10);
    auto* const second = place(new QRadioButton(&window), 40);
    first->setChecked(true);
    int secondRuns = 0;
    onRadioButtonClick(dialogs, first, &window, counter());
    onRadioButtonClick(dialogs, second, &window, [&secondRuns] { ++secondRuns; });

    first->setChecked(true);
    EXPECT_EQ(runs, 0) << "already checked";
    QTest::mouseClick(first, Qt::LeftButton, {}, kIndicator);
    EXPECT_EQ(runs, 0) << "clicking an already checked button";
    second->setChecked(true);
    EXPECT_EQ(secondRuns, 1) << "checked from code";
    EXPECT_EQ(runs, 0) << "unchecking runs nothing";
    QTest::mouseClick(first, Qt::LeftButton, {}, kIndicator);
    EXPECT_EQ(runs, 1) << "checked by the user";
    EXPECT_EQ(secondRuns, 1);
}

TEST_F(BehaviourLayer, ComboBoxRunsOnUserPickButNotOnCodeChanges) {
    auto* const box = new QComboBox(&window);
    box->addItems({QStringLiteral("Si"), QStringLiteral("Ge"), QStringLiteral("GaAs")});
    onComboBoxChange(dialogs, box, &window, counter());

    box->setCurrentIndex(2);
    box->setCurrentText(QStringLiteral("Ge"));
    EXPECT_EQ(runs, 0) << "code changes";
    box->setCurrentIndex(0);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(runs, 1) << "a pick with the keyboard";
    emit box->activated(2);
    EXPECT_EQ(runs, 2) << "a pick from the list";
}

TEST_F(BehaviourLayer, EditableComboBoxRunsOnEveryTypedKeyButNotOnSetEditText) {
    auto* const box = new QComboBox(&window);
    box->setEditable(true);
    box->addItems({QStringLiteral("1"), QStringLiteral("2")});
    onComboBoxChange(dialogs, box, &window, counter());

    box->setEditText(QStringLiteral("300"));
    box->setCurrentIndex(1);
    EXPECT_EQ(runs, 0);
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("12"));
    EXPECT_EQ(box->currentText(), QStringLiteral("12"));
    EXPECT_EQ(runs, 2);
}

TEST_F(BehaviourLayer, ClickRunsForButtonsAndMenuItemsOnly) {
    auto* const button = place(new QPushButton(&window), 10);
    auto* const action = new QAction(&window);
    int actionRuns = 0;
    onClick(dialogs, button, &window, counter());
    onClick(dialogs, action, &window, [&actionRuns] { ++actionRuns; });

    QTest::mouseClick(button, Qt::LeftButton);
    action->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(actionRuns, 1);
}

TEST_F(BehaviourLayer, BindingDiesWithItsContext) {
    auto* const box = new QCheckBox(&window);
    auto context = std::make_unique<QObject>();
    onCheckBoxClick(dialogs, box, context.get(), counter());
    context.reset();
    box->setChecked(true);
    EXPECT_EQ(runs, 0);
}

TEST_F(BehaviourLayer, ErrorEscapingABoundHandlerIsReportedAndSwallowed) {
    auto* const button = place(new QPushButton(&window), 10);
    onClick(dialogs, button, &window, [] { throw std::runtime_error("値が不正です"); });

    QTest::mouseClick(button, Qt::LeftButton);

    ASSERT_EQ(dialogs.messages.size(), 1U);
    const testing::ShownMessage& shown = dialogs.messages.front();
    EXPECT_EQ(shown.owner, nullptr);
    EXPECT_EQ(shown.text, QStringLiteral("値が不正です."));
    EXPECT_EQ(shown.caption, applicationTitle());
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(shown.icon, quibrel::MessageIcon::Error);
}

TEST(RunGuarded, RunsTheHandlerAndShowsNothingWhenItSucceeds) {
    FakeDialogs dialogs;
    bool ran = false;
    runGuarded(dialogs, [&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(RunGuarded, ReportsAnErrorThatIsNoStandardException) {
    FakeDialogs dialogs;
    runGuarded(dialogs, [] { throw 42; });
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_FALSE(dialogs.messages.front().text.isEmpty());
    EXPECT_EQ(dialogs.messages.front().icon, quibrel::MessageIcon::Error);
}

class ThrowingDialogs final : public Dialogs {
  public:
    MessageAnswer message(QWidget*, const QString&, const QString&, MessageButtons,
                          quibrel::MessageIcon) override {
        throw std::runtime_error("no box");
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<ChosenFile> saveFileName(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
};

TEST(RunGuarded, SwallowsAFailureOfTheReportItself) {
    ThrowingDialogs dialogs;
    EXPECT_NO_THROW(runGuarded(dialogs, [] { throw std::logic_error("x"); }));
}

TEST(ErrorReport, TitleIsTheExecutableNameUpToItsFirstDot) {
    EXPECT_EQ(applicationTitle(), QStringLiteral("quibrel_ui_tests"));
}

TEST(ErrorReport, AppendsADotOnlyAfterCharactersThatSortAfterIt) {
    const struct {
        const char16_t* message;
        const char16_t* shown;
    } cases[] = {
        {u"", u""},
        {u"abc", u"abc."},
        {u"abc.", u"abc."},
        {u"abc!", u"abc!"},
        {u"x ", u"x "},
        {u"a,", u"a,"},
        {u"a-", u"a-"},
        {u"a'", u"a'"},
        {u"1", u"1."},
        {u"a/", u"a/."},
        {u"Z", u"Z."},
        {u"値が不正です", u"値が不正です."},
        {u"'1e' は浮動小数点数ではありません", u"'1e' は浮動小数点数ではありません."},
        {u"ファイル /x.np を作成できません", u"ファイル /x.np を作成できません."},
        {u"全角。", u"全角。."},
        {u"exp: OVERFLOW error", u"exp: OVERFLOW error."},
    };
    for (const auto& c : cases) {
        const QString message = QString::fromUtf16(c.message);
        EXPECT_EQ(errorReportText(message), QString::fromUtf16(c.shown)) << message.toStdString();
    }
}

// Counts the help events that reach a control's own handling; installed before the hint is
// switched off, it runs after the switch's filter.
class HelpEventsReaching final : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::ToolTip ? 1 : 0;
        return false;
    }
};

void askForHint(QWidget& widget) {
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&widget, &event);
}

TEST(Hints, ASwitchedOffControlAnswersNoHelpEventOfItsOwnOrOfItsChildren) {
    QWidget control;
    control.setToolTip(QStringLiteral("ヒント"));
    control.resize(60, 60);
    auto* const inner = new QWidget(&control); // no hint of its own: asks the control's
    inner->setGeometry(0, 0, 30, 30);
    control.show();
    HelpEventsReaching reaching;
    control.installEventFilter(&reaching);
    askForHint(control);
    askForHint(*inner);
    EXPECT_EQ(reaching.count, 2);
    EXPECT_TRUE(showsHint(control));

    switchOffHint(control);
    switchOffHint(control);
    askForHint(control);
    askForHint(*inner);
    EXPECT_EQ(reaching.count, 2);
    EXPECT_FALSE(showsHint(control));
    EXPECT_EQ(control.toolTip(), QStringLiteral("ヒント")) << "the text stays";
    EXPECT_EQ(control.findChildren<QObject*>(QStringLiteral("quibrelHintOff")).size(), 1);
    control.removeEventFilter(&reaching);
}

TEST(Fonts, DesignedFacesResolveToInstalledOnes) {
    const struct {
        QString designed;
        QString installed;
    } cases[] = {
        {kGothic, QStringLiteral("IPAPGothic")},
        {kMincho, QStringLiteral("IPAPMincho")},
        {QStringLiteral("Garamond"), QStringLiteral("EB Garamond")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QFontInfo(QFont(c.designed)).family(), c.installed) << c.designed.toStdString();
    }
}

TEST(Fonts, PixelFontAndApplicationDefault) {
    const QFont bold = pixelFont(kMincho, 15, true);
    EXPECT_EQ(bold.pixelSize(), 15);
    EXPECT_TRUE(bold.bold());
    EXPECT_FALSE(pixelFont(kGothic, 12).bold());
    EXPECT_EQ(QApplication::font().family(), kGothic);
    EXPECT_EQ(QApplication::font().pixelSize(), 12);
}

} // namespace
} // namespace quibrel::ui
