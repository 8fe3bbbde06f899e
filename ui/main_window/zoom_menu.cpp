#include "ui/main_window/zoom_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "ui/main_window/Kq.h"
#include "ui/toolkit/zoom_setting.h"

namespace quibrel::ui {

namespace {

QString zoomText(const char* text) {
    return QCoreApplication::translate("ZoomMenu", text);
}

QAction* percentItem(const QMenu& menu, int percent) {
    return menu.findChild<QAction*>(QStringLiteral("Zoom%1").arg(percent));
}

} // namespace

void addZoomMenu(TForm1& window, QMenu& options) {
    options.addSeparator()->setObjectName(QStringLiteral("ZoomSeparator1"));
    QMenu* const menu = options.addMenu(zoomText(QT_TRANSLATE_NOOP("ZoomMenu", "表示倍率(&Z)")));
    menu->setObjectName(QStringLiteral("ZoomMenu1"));
    menu->menuAction()->setObjectName(QStringLiteral("ZoomMenu1"));

    auto* const group = new QActionGroup(menu);
    const int inEffect = storedZoomPercent();
    for (const int percent : kZoomPercents) {
        QAction* const item = menu->addAction(QStringLiteral("%1 %").arg(percent));
        item->setObjectName(QStringLiteral("Zoom%1").arg(percent));
        item->setCheckable(true);
        item->setChecked(percent == inEffect);
        item->setActionGroup(group);
    }
    menu->addSeparator();
    QAction* const larger = menu->addAction(zoomText(QT_TRANSLATE_NOOP("ZoomMenu", "拡大(&I)")));
    larger->setObjectName(QStringLiteral("ZoomIn1"));
    // Ctrl+= too: on most keyboards "+" is the shifted "=", and Ctrl+Shift+= is not Ctrl++.
    larger->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* const smaller = menu->addAction(zoomText(QT_TRANSLATE_NOOP("ZoomMenu", "縮小(&O)")));
    smaller->setObjectName(QStringLiteral("ZoomOut1"));
    smaller->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    QAction* const designed =
        menu->addAction(zoomText(QT_TRANSLATE_NOOP("ZoomMenu", "標準の大きさ(&N)")));
    designed->setObjectName(QStringLiteral("ZoomReset1"));
    designed->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    const auto choose = [&window, menu](int percent) {
        storeZoomPercent(percent);
        percentItem(*menu, percent)->setChecked(true);
        window.setStatusPanelText(
            0, zoomText(
                   QT_TRANSLATE_NOOP(
                       "ZoomMenu", "　表示倍率を %1 % にしました。次回の起動から有効になります。"))
                   .arg(percent));
    };
    for (const int percent : kZoomPercents) {
        QObject::connect(percentItem(*menu, percent), &QAction::triggered, &window,
                         [choose, percent] { choose(percent); });
    }
    QObject::connect(larger, &QAction::triggered, &window,
                     [choose] { choose(steppedZoomPercent(storedZoomPercent(), +1)); });
    QObject::connect(smaller, &QAction::triggered, &window,
                     [choose] { choose(steppedZoomPercent(storedZoomPercent(), -1)); });
    QObject::connect(designed, &QAction::triggered, &window, [choose] { choose(100); });
}

} // namespace quibrel::ui
