// The 表示倍率 submenu: the factor kept for the next start ticked, the keys that step it, the
// status bar saying when it takes effect; and, when the tests run under a factor, the window
// really drawn at it.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QWindow>
#include <gtest/gtest.h>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/toolkit/zoom_setting.h"

namespace quibrel::ui::testing {
namespace {

class ZoomMenu : public MainWindowTest {
  protected:
    void SetUp() override {
        forgetZoom();
        MainWindowTest::SetUp();
    }
    void TearDown() override { forgetZoom(); }
    static void forgetZoom() {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quibrel"),
                  QStringLiteral("quibrel"))
            .remove(QStringLiteral("Display"));
    }
    QString checkedPercent() const {
        for (const int percent : kZoomPercents) {
            if (find<QAction>(QStringLiteral("Zoom%1").arg(percent).toLatin1().constData())
                    ->isChecked()) {
                return QString::number(percent);
            }
        }
        return QStringLiteral("none");
    }
};

TEST_F(ZoomMenu, TheOptionsMenuOffersTheFactorsWithTheDesignedSizeTicked) {
    const QMenu* const menu = find<QMenu>("ZoomMenu1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("表示倍率(&Z)"));
    EXPECT_TRUE(find<QMenu>("O1")->actions().contains(menu->menuAction())) << "under オプション";
    QStringList captions;
    for (const QAction* const item : menu->actions()) {
        captions << item->text();
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("100 %"), QStringLiteral("125 %"),
                                     QStringLiteral("150 %"), QStringLiteral("200 %"), QString(),
                                     QStringLiteral("拡大(&I)"), QStringLiteral("縮小(&O)"),
                                     QStringLiteral("標準の大きさ(&N)")}));
    EXPECT_EQ(checkedPercent(), QStringLiteral("100"));
    EXPECT_TRUE(
        find<QAction>("ZoomIn1")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    EXPECT_EQ(find<QAction>("ZoomOut1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(find<QAction>("ZoomReset1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

TEST_F(ZoomMenu, EachStepIsKeptTickedAndAnnouncedForTheNextStart) {
    struct Step {
        const char* item;
        int kept;
    };
    const Step steps[] = {{"ZoomIn1", 125},  {"ZoomIn1", 150},  {"ZoomIn1", 200},
                          {"ZoomIn1", 200},  {"ZoomOut1", 150}, {"ZoomReset1", 100},
                          {"ZoomOut1", 100}, {"Zoom200", 200},  {"Zoom125", 125}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item);
        find<QAction>(step.item)->trigger();
        EXPECT_EQ(storedZoomPercent(), step.kept);
        EXPECT_EQ(checkedPercent(), QString::number(step.kept));
        EXPECT_EQ(window->statusPanelText(0),
                  QStringLiteral("　表示倍率を %1 % にしました。次回の起動から有効になります。")
                      .arg(step.kept));
    }
    // A new window (the next start) ticks the kept factor.
    window = std::make_unique<TForm1>(dialogs);
    EXPECT_EQ(checkedPercent(), QStringLiteral("125"));
}

// Run with QT_SCALE_FACTOR set (as the program sets it from the kept factor), the window is
// drawn at that factor and keeps its designed size in the window's own pixels.
TEST_F(ZoomMenu, UnderAFactorTheWindowIsDrawnLargerInItsDesignedProportions) {
    const double factor =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    window->show();
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), factor);
    EXPECT_EQ(window->PageControl1->size(), QSize(753, 489));
}

} // namespace
} // namespace quibrel::ui::testing
