// Tabs narrowed to fit their page control only when they must, captions kept whole.
#include <QFontMetrics>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/toolkit/tab_fit.h"

namespace quibrel::ui {
namespace {

void addTabs(QTabWidget& pages, int count, const QString& caption) {
    for (int i = 0; i < count; ++i) {
        pages.addTab(new QWidget(&pages), caption.arg(i));
    }
}

TEST(TabFit, TabsThatFitKeepTheirStyleTooManyAreNarrowedToFitWhole) {
    QTabWidget roomy;
    roomy.resize(600, 100);
    addTabs(roomy, 2, QStringLiteral("　頁%1　"));
    const QStyle* const before = roomy.tabBar()->style();
    fitTabsToWidth(roomy);
    EXPECT_EQ(roomy.tabBar()->style(), before);

    QTabWidget crowded;
    crowded.resize(400, 100);
    addTabs(crowded, 6, QStringLiteral("　頁 %1　"));
    ASSERT_GT(crowded.tabBar()->sizeHint().width(), 400) << "the case must need narrowing";
    fitTabsToWidth(crowded);
    crowded.show();
    const QTabBar* const bar = crowded.tabBar();
    const QFontMetrics metrics(bar->font());
    EXPECT_LE(bar->sizeHint().width(), 400);
    for (int i = 0; i < bar->count(); ++i) {
        EXPECT_LE(bar->tabRect(i).right(), 400) << i;
        EXPECT_GE(bar->tabRect(i).width(), metrics.horizontalAdvance(bar->tabText(i))) << i;
    }
}

} // namespace
} // namespace quibrel::ui
