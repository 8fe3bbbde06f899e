// The production dialogs, answered by key presses while they run: what Return and Escape
// answer on a Yes/No box under either order of its buttons, the open dialog taking the name
// of a file that does not exist, and Qt's own texts in Japanese.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "ui/toolkit/dialogs.h"

namespace quibrel::ui {
namespace {

// The application's style with the dialog buttons in the order of one desktop.
class ButtonOrderStyle final : public QProxyStyle {
  public:
    ButtonOrderStyle(const QString& base, QDialogButtonBox::ButtonLayout order)
        : QProxyStyle(base), order_(order) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DialogButtonLayout ? order_
                                             : QProxyStyle::styleHint(hint, option, widget, data);
    }

  private:
    const QDialogButtonBox::ButtonLayout order_;
};

// Puts the order in place for the application while it lives.
class ButtonOrder {
  public:
    explicit ButtonOrder(QDialogButtonBox::ButtonLayout order)
        : styleName_(QApplication::style()->name()) {
        QApplication::setStyle(new ButtonOrderStyle(styleName_, order));
    }
    ~ButtonOrder() { QApplication::setStyle(styleName_); }
    ButtonOrder(const ButtonOrder&) = delete;
    ButtonOrder& operator=(const ButtonOrder&) = delete;

  private:
    const QString styleName_;
};

// Once a modal window is up, `act` gets it. A modal window still up half a second after
// (the dialog itself, or a box it opened) fails the test and is closed, so that a test that
// fails cannot hang. Lives around one dialog call.
class WhenModal {
  public:
    explicit WhenModal(std::function<void(QWidget&)> act) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

  private:
    void tick() {
        QWidget* const modal = QApplication::activeModalWidget();
        if (ticksSinceAct_ == 0) {
            if (modal != nullptr) {
                ticksSinceAct_ = 1;
                // Acted on from a timer of its own: a box the act opens runs a loop of its
                // own, in which Qt fires this timer again only once its slot has returned.
                QTimer::singleShot(0, modal, [this, modal] { act_(*modal); });
            }
            return;
        }
        if (modal != nullptr && ++ticksSinceAct_ > 50) {
            ADD_FAILURE() << "a dialog stayed open: " << modal->windowTitle().toStdString();
            modal->close();
        }
    }

    std::function<void(QWidget&)> act_;
    QTimer timer_;
    int ticksSinceAct_ = 0;
};

MessageAnswer askWithKey(Qt::Key key, int* yesLeft = nullptr, int* noLeft = nullptr) {
    const WhenModal answer([=](QWidget& box) {
        auto& message = static_cast<QMessageBox&>(box);
        if (yesLeft != nullptr && noLeft != nullptr) {
            *yesLeft = message.button(QMessageBox::Yes)->mapTo(&box, QPoint()).x();
            *noLeft = message.button(QMessageBox::No)->mapTo(&box, QPoint()).x();
        }
        QTest::keyClick(&box, key);
    });
    QtDialogs dialogs;
    return dialogs.message(nullptr, QStringLiteral("ご使用のOSを選択されましたか？"),
                           QStringLiteral(" 最終確認"), MessageButtons::YesNo,
                           MessageIcon::Information);
}

TEST(YesNoBox, ReturnAnswersYesAndEscapeNoUnderEitherButtonOrder) {
    const struct {
        QDialogButtonBox::ButtonLayout order;
        bool noFirst;
    } cases[] = {
        {QDialogButtonBox::WinLayout, false},
        {QDialogButtonBox::GnomeLayout, true},
        {QDialogButtonBox::KdeLayout, false},
        {QDialogButtonBox::MacLayout, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        const ButtonOrder order(c.order);
        int yes = 0;
        int no = 0;
        EXPECT_EQ(askWithKey(Qt::Key_Return, &yes, &no), MessageAnswer::Yes);
        EXPECT_EQ(no < yes, c.noFirst) << "the buttons in the desktop's order";
        EXPECT_EQ(askWithKey(Qt::Key_Enter), MessageAnswer::Yes);
        EXPECT_EQ(askWithKey(Qt::Key_Escape), MessageAnswer::No);
    }
}

TEST(YesNoBox, YesIsTheDefaultButtonAndHasTheFocus) {
    const ButtonOrder order(QDialogButtonBox::GnomeLayout);
    bool yesIsDefault = false;
    bool yesHasFocus = false;
    bool escapeIsNo = false;
    const WhenModal answer([&](QWidget& box) {
        auto& message = static_cast<QMessageBox&>(box);
        yesIsDefault = message.defaultButton() == message.button(QMessageBox::Yes);
        yesHasFocus = box.focusWidget() == message.button(QMessageBox::Yes);
        escapeIsNo = message.escapeButton() == message.button(QMessageBox::No);
        message.button(QMessageBox::No)->click();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("?"), QStringLiteral(" 最終確認"),
                              MessageButtons::YesNo, MessageIcon::Information),
              MessageAnswer::No);
    EXPECT_TRUE(yesIsDefault);
    EXPECT_TRUE(yesHasFocus);
    EXPECT_TRUE(escapeIsNo);
}

TEST(QtTexts, AreJapanese) {
    QMessageBox box(QMessageBox::Information, QStringLiteral(" 最終確認"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")))
        << box.button(QMessageBox::No)->text().toStdString();
    QString title;
    const WhenModal answer([&](QWidget& dialog) {
        title = dialog.windowTitle();
        static_cast<QDialog&>(dialog).reject();
    });
    QtDialogs dialogs;
    EXPECT_FALSE(dialogs.openFileName(nullptr, QStringLiteral("データファイル(*.np)"), QString()));
    EXPECT_EQ(title, QStringLiteral("開く"));
}

// The design's open dialog lets the user type any name; the load then reports the file it
// cannot open. Qt's own open dialog greys out its button for a missing file.
TEST(OpenDialog, TakesTheTypedNameOfAFileThatDoesNotExist) {
    const QTemporaryDir folder;
    const WhenModal answer([](QWidget& dialog) {
        auto* const name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("missing.np"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    QtDialogs dialogs;
    const std::optional<QString> chosen =
        dialogs.openFileName(nullptr, QStringLiteral("データファイル(*.np)"), folder.path());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, folder.filePath(QStringLiteral("missing.np")));
}

} // namespace
} // namespace quibrel::ui
