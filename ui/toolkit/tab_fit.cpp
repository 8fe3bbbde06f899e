#include "ui/toolkit/tab_fit.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace quibrel::ui {

namespace {

// Room kept free at the end of the bar, for the style's frame.
constexpr int kEndRoom = 4;

// The style of the tab bar with its own padding beside the captions.
class TabPadding final : public QProxyStyle {
  public:
    TabPadding(QStyle* base, int padding) : QProxyStyle(base), padding_(padding) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_TabBarTabHSpace ? padding_
                                            : QProxyStyle::pixelMetric(metric, option, widget);
    }

  private:
    int padding_;
};

} // namespace

void fitTabsToWidth(QTabWidget& pages) {
    QTabBar* const bar = pages.tabBar();
    const int over = bar->sizeHint().width() - (pages.width() - kEndRoom);
    if (over <= 0 || bar->count() == 0) {
        return;
    }
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    const int narrower = (over + bar->count() - 1) / bar->count();
    auto* const style = new TabPadding(QStyleFactory::create(bar->style()->name()),
                                       std::max(padding - narrower, 0));
    style->setParent(bar);
    bar->setStyle(style);
}

} // namespace quibrel::ui
