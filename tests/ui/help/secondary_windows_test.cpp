// The version, update-history and usage windows: texts, places, fonts and hiding.
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "ui/help/Kq_Versin.h"
#include "ui/help/Kq_kousin.h"
#include "ui/help/Kq_siyou.h"
#include "ui/help/program_picture.h"
#include "ui/toolkit/fonts.h"

namespace {

const QChar kIdeographicSpace(0x3000);

QStringList memoLines(const QWidget& window) {
    const auto* const memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    return memo == nullptr ? QStringList() : memo->toPlainText().split(u'\n');
}

template <typename Control> Control* child(const QWidget& window, const char* name) {
    return window.findChild<Control*>(QString::fromLatin1(name));
}

// Fresh hidden windows for each test, as the program entry creates them.
class SecondaryWindows : public ::testing::Test {
  protected:
    std::unique_ptr<TAboutBox> about = std::make_unique<TAboutBox>();
    std::unique_ptr<TForm2> history = std::make_unique<TForm2>();
    std::unique_ptr<TForm3> usage = std::make_unique<TForm3>();

    QWidget& window(const char* name) const {
        const QString wanted = QString::fromLatin1(name);
        for (QWidget* const candidate :
             {static_cast<QWidget*>(about.get()), static_cast<QWidget*>(history.get()),
              static_cast<QWidget*>(usage.get())}) {
            if (candidate->objectName() == wanted) {
                return *candidate;
            }
        }
        throw std::invalid_argument(name);
    }
};

TEST_F(SecondaryWindows, UsageTextIsExactlyTheDesignedOne) {
    const QStringList expected = {
        QStringLiteral("　"),
        QStringLiteral("　基本的な操作方法"),
        QStringLiteral("　"),
        QStringLiteral("　１．試料を指定します。"),
        QStringLiteral(
            "　　　試料選択で基盤となる試料を決定します。デフォルトはＳｉ（シリコン）です。"),
        QStringLiteral(""),
        QStringLiteral("　２．温度を設定します。"),
        QStringLiteral("　　　シュミレーションする温度範囲を指定します。"),
        QStringLiteral("　　　初期設定では変更できません。入力するためにはオプション（右クリックメ"
                       "ニューでも可）の環境設定を変更"),
        QStringLiteral("　　　してください。"),
        QStringLiteral("　"),
        QStringLiteral("　３．ドーパント条件を指定します。"),
        QStringLiteral("　　　まず、ドーパントする不純物（ドナーとアクセプタ）の数を決め、チェック"
                       "を入れてください。"),
        QStringLiteral("　　　すると、値を入力することができるようになりますので、それぞれの値を入"
                       "力して下さい。"),
        QStringLiteral("　　　なお、メニュー項目の中のオプションにデフォルトパラメータとして4つの条"
                       "件があらかじめ設定されています。"),
        QStringLiteral("　　　ご利用ください。また、不純物を直接指定した場合エネルギー準位は自動で"
                       "入力されます。"),
        QStringLiteral(""),
        QStringLiteral("　４．計算を実行します。"),
        QStringLiteral(
            "　　　全ての入力が終わったら、実行ボタンが押せるようになるので、それを押して下さい。"),
        QStringLiteral("　　　"),
        QStringLiteral("　５．タブを切り替えてグラフ等も見れます。"),
        QStringLiteral(""),
        QStringLiteral("　６．データの保存と読み出しについての諸注意"),
        QStringLiteral("　　　保存したデータの中身は書き換えない下さい。読み出しができなくなります"
                       "。また、拡張子が（*.np）以外のファ"),
        QStringLiteral("　　　イルは読み出さないで下さい。プログラムが正しく動作しなくなります。"),
        QStringLiteral(""),
        QStringLiteral("　　"),
        QStringLiteral("　　"),
    };
    const QStringList shown = memoLines(*usage);
    ASSERT_EQ(shown.size(), 28);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i], expected[i]) << "line " << i + 1;
    }
}

TEST_F(SecondaryWindows, UpdateHistoryHasItsLayoutAndExactVersionLines) {
    const QStringList versions = {
        QStringLiteral("・更新履歴"),
        QStringLiteral("      ２００１. ６. １８    Ver. 1.0    リリース版（初回）。"),
        QStringLiteral(
            "　　　２００１. ６.   ６    Ver. 0.9   操作性を上げるために右クリック項目を追加。"),
        QStringLiteral(
            "      ２００１. ６.   ４    Ver. 0.8   不具合が出たため、OS選択をできるように変更。"),
        QStringLiteral("　　　２００１. ６.   ２    Ver. 0.7   インターフェイスの大幅変更。"),
        QStringLiteral("　　　以下省略     "),
    };
    const QStringList shown = memoLines(*history);
    ASSERT_EQ(shown.size(), 24);
    for (qsizetype i = 0; i < versions.size(); ++i) {
        EXPECT_EQ(shown[18 + i], versions[i]) << "line " << 19 + i;
    }
    EXPECT_EQ(shown[0], QString(kIdeographicSpace) + u' ');
    for (const int emptyLine : {9, 11, 12, 16, 17, 18}) {
        EXPECT_TRUE(shown[emptyLine - 1].isEmpty()) << "line " << emptyLine;
    }
    EXPECT_EQ(shown[13], QString(44, kIdeographicSpace));
    for (const int credit : {13, 15}) {
        const QString& line = shown[credit - 1];
        EXPECT_TRUE(line.startsWith(QString(20, kIdeographicSpace))) << "line " << credit;
        EXPECT_FALSE(line.trimmed().isEmpty()) << "line " << credit;
    }
    EXPECT_TRUE(shown.mid(1, 7).join(QString()).contains(QStringLiteral("「Quibrel」")));
    for (int line = 2; line <= 8; ++line) {
        EXPECT_FALSE(shown[line - 1].isEmpty()) << "line " << line;
    }
    EXPECT_FALSE(shown[9].isEmpty());
}

TEST_F(SecondaryWindows, WindowsAreNamedCaptionedAndHidden) {
    const struct {
        const char* name;
        QString caption;
    } cases[] = {
        {"AboutBox", QStringLiteral("バージョン情報")},
        {"Form2", QStringLiteral("更新履歴")},
        {"Form3", QStringLiteral("使い方")},
    };
    for (const auto& c : cases) {
        const QWidget& shown = window(c.name);
        EXPECT_EQ(shown.windowTitle(), c.caption) << c.name;
        EXPECT_TRUE(shown.isWindow()) << c.name;
        EXPECT_FALSE(shown.isVisible()) << c.name;
        EXPECT_FALSE(shown.testAttribute(Qt::WA_QuitOnClose)) << c.name;
        EXPECT_EQ(QFontInfo(shown.font()).family(), QStringLiteral("IPAPGothic")) << c.name;
        EXPECT_EQ(shown.font().pixelSize(), 12) << c.name;
    }
}

TEST_F(SecondaryWindows, TextWindowsTakeTheirOuterPlaceAndSize) {
    const struct {
        const char* name;
        QRect outer;
    } cases[] = {
        {"Form2", QRect(264, 208, 642, 386)},
        {"Form3", QRect(282, 167, 603, 385)},
    };
    for (const auto& c : cases) {
        QWidget& shown = window(c.name);
        shown.show();
        EXPECT_EQ(shown.frameGeometry(), c.outer) << c.name;
        EXPECT_FALSE(shown.windowFlags() & Qt::MSWindowsFixedSizeDialogHint) << c.name;
        EXPECT_NE(shown.minimumSize(), shown.maximumSize()) << c.name;
    }
}

TEST_F(SecondaryWindows, VersionWindowIsAFixedCentredDialog) {
    EXPECT_EQ(about->size(), QSize(355, 210));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(about->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about->isModal());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((about->geometry().center() - screen.center()).manhattanLength(), 2);
}

TEST_F(SecondaryWindows, ControlsSitInTheirDesignedPlaces) {
    const struct {
        const char* window;
        const char* name;
        const char* parent;
        QRect place; // an empty size: the control sizes itself to its text
        QString text;
    } cases[] = {
        {"AboutBox", "Label1", "AboutBox", QRect(120, 16, 0, 0), {}},
        {"AboutBox", "Label2", "AboutBox", QRect(160, 35, 0, 0), {}},
        {"AboutBox", "Label3", "AboutBox", QRect(224, 60, 0, 0), QStringLiteral("Version")},
        {"AboutBox", "Label4", "AboutBox", QRect(288, 60, 0, 0), QStringLiteral("1.0")},
        {"AboutBox", "Label5", "AboutBox", QRect(120, 104, 0, 0), {}},
        {"AboutBox", "Label6", "AboutBox", QRect(120, 128, 0, 0), {}},
        {"AboutBox", "Label7", "AboutBox", QRect(184, 146, 0, 0), {}},
        {"AboutBox", "Panel1", "AboutBox", QRect(8, 8, 100, 195), {}},
        {"AboutBox", "ProgramIcon", "Panel1", QRect(3, 3, 89, 185), {}},
        {"AboutBox", "OKButton", "AboutBox", QRect(191, 172, 75, 25), QStringLiteral("OK")},
        {"AboutBox", "Panel2", "AboutBox", QRect(120, 89, 225, 4), {}},
        {"Form2", "Memo1", "Form2", QRect(8, 8, 617, 313), {}},
        {"Form2", "Button1", "Form2", QRect(520, 328, 75, 25), QStringLiteral("閉じる")},
        {"Form3", "Memo1", "Form3", QRect(8, 8, 577, 313), {}},
        {"Form3", "Button1", "Form3", QRect(488, 328, 75, 25), QStringLiteral("閉じる")},
    };
    for (const auto& c : cases) {
        const QWidget* const control = child<QWidget>(window(c.window), c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(c.parent)) << c.name;
        if (c.place.isEmpty()) {
            EXPECT_EQ(control->pos(), c.place.topLeft()) << c.name;
        } else {
            EXPECT_EQ(control->geometry(), c.place) << c.name;
        }
        if (!c.text.isEmpty()) {
            const auto* const label = qobject_cast<const QLabel*>(control);
            const auto* const button = qobject_cast<const QPushButton*>(control);
            EXPECT_EQ(label != nullptr ? label->text() : button->text(), c.text) << c.name;
        }
    }
}

TEST_F(SecondaryWindows, LaterControlsLieOnTopInTheVersionWindow) {
    QStringList order;
    for (const QObject* const control : about->children()) {
        if (control->isWidgetType()) {
            order << control->objectName();
        }
    }
    EXPECT_EQ(order, QStringList({"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                  "Label7", "Panel1", "OKButton", "Panel2"}));
}

TEST_F(SecondaryWindows, VersionWindowFontsAndColours) {
    const QColor maroon(0x80, 0x00, 0x00);
    const struct {
        const char* name;
        QString family;
        int pixels;
        bool bold;
        bool italic;
        QColor colour;
    } cases[] = {
        {"Label1", QStringLiteral("IPAPMincho"), 15, true, false, maroon},
        {"Label2", QStringLiteral("IPAPMincho"), 15, true, false, maroon},
        {"Label3", QStringLiteral("EB Garamond"), 16, true, true, QColor(Qt::black)},
        {"Label4", QStringLiteral("EB Garamond"), 16, true, false, QColor(Qt::blue)},
        {"Label5", QStringLiteral("IPAPGothic"), 12, false, false, QColor(Qt::black)},
    };
    for (const auto& c : cases) {
        const QLabel* const label = child<QLabel>(*about, c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(QFontInfo(label->font()).family(), c.family) << c.name;
        EXPECT_EQ(label->font().pixelSize(), c.pixels) << c.name;
        EXPECT_EQ(label->font().bold(), c.bold) << c.name;
        EXPECT_EQ(label->font().italic(), c.italic) << c.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour) << c.name;
    }
    const QString title =
        child<QLabel>(*about, "Label1")->text() + child<QLabel>(*about, "Label2")->text();
    EXPECT_EQ(title, QStringLiteral("Quibrel"));
}

TEST_F(SecondaryWindows, ProgramIconShowsTheStretchedPicture) {
    const QImage picture = quibrel::ui::programPicture();
    EXPECT_EQ(picture.size(), QSize(157, 279));
    EXPECT_EQ(picture.depth(), 24);
    const QLabel* const icon = child<QLabel>(*about, "ProgramIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->hasScaledContents());
    EXPECT_EQ(icon->pixmap().size(), QSize(157, 279));
}

TEST_F(SecondaryWindows, EveryWayOfClosingHidesWithoutDestroying) {
    const struct {
        const char* name;
        const char* button;
    } cases[] = {{"AboutBox", "OKButton"}, {"Form2", "Button1"}, {"Form3", "Button1"}};
    for (const auto& c : cases) {
        QWidget& shown = window(c.name);
        const QStringList before = memoLines(shown);
        shown.show();
        QTest::mouseClick(child<QPushButton>(shown, c.button), Qt::LeftButton);
        EXPECT_FALSE(shown.isVisible()) << c.name << " button";
        shown.show();
        EXPECT_TRUE(shown.close()) << c.name;
        EXPECT_FALSE(shown.isVisible()) << c.name << " close box";
        shown.show();
        EXPECT_TRUE(shown.isVisible()) << c.name;
        EXPECT_EQ(memoLines(shown), before) << c.name;
        shown.hide();
    }
}

TEST_F(SecondaryWindows, EnterInTheVersionWindowPressesOk) {
    QPointer<TAboutBox> box(about.get());
    about->show();
    QTest::keyClick(about.get(), Qt::Key_Return);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(box.isNull());
    EXPECT_TRUE(child<QPushButton>(*about, "OKButton")->isDefault());
}

TEST_F(SecondaryWindows, TextsCanBeSelectedButNotEdited) {
    for (QWidget* const shown :
         {static_cast<QWidget*>(history.get()), static_cast<QWidget*>(usage.get())}) {
        shown->show();
        auto* const memo = child<QPlainTextEdit>(*shown, "Memo1");
        const QString before = memo->toPlainText();
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("abc"));
        QTest::keyClick(memo, Qt::Key_Delete);
        EXPECT_EQ(memo->toPlainText(), before);
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(memo->textCursor().selectedText().size(), before.size());
        shown->hide();
    }
}

TEST_F(SecondaryWindows, ResizingKeepsTheControlsInPlace) {
    for (QWidget* const shown :
         {static_cast<QWidget*>(history.get()), static_cast<QWidget*>(usage.get())}) {
        shown->show();
        const QRect memo = child<QWidget>(*shown, "Memo1")->geometry();
        const QRect button = child<QWidget>(*shown, "Button1")->geometry();
        for (const QSize size : {QSize(300, 200), QSize(900, 700)}) {
            shown->resize(size);
            EXPECT_EQ(shown->size(), size);
            EXPECT_EQ(child<QWidget>(*shown, "Memo1")->geometry(), memo);
            EXPECT_EQ(child<QWidget>(*shown, "Button1")->geometry(), button);
        }
        shown->hide();
    }
}

} // namespace
