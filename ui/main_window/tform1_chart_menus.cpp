// The charts' own menu: a right click without a drag offers to save the chart as a picture or
// to undo zooming and scrolling, and to keep the run for comparison or forget the kept ones.
#include <QAction>
#include <QChartView>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <filesystem>

#include "files/file_replacement.h"
#include "ui/charts/chart_autorange.h"
#include "ui/charts/chart_image.h"
#include "ui/charts/chart_view.h"
#include "ui/main_window/Kq.h"
#include "ui/toolkit/control_events.h"
#include "ui/toolkit/file_names.h"

void TForm1::bindChartMenus() {
    for (QChartView* const chart : designedCharts()) {
        auto* const view = qobject_cast<quibrel::ui::DragChartView*>(chart);
        connect(view, &quibrel::ui::DragChartView::rightClicked, this, [this, chart](QPoint at) {
            QMenu* const menu = chartMenu(chart);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(at);
        });
    }
}

QMenu* TForm1::chartMenu(QChartView* chart) {
    auto* const menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    QAction* const save = menu->addAction(QCoreApplication::translate("TForm1", "画像を保存..."));
    save->setObjectName(QStringLiteral("SaveChartImage"));
    QAction* const restore =
        menu->addAction(QCoreApplication::translate("TForm1", "表示を元に戻す"));
    restore->setObjectName(QStringLiteral("RestoreChartView"));
    quibrel::ui::onClick(dialogs_, save, menu, [this, chart] { saveChartImage(chart); });
    quibrel::ui::onClick(dialogs_, restore, menu, [this, chart] { restoreChartView(chart); });
    // The run's commands, as the first sheet's menu has them.
    menu->addSeparator();
    menu->addActions({KeepForComparison2, ClearComparison2});
    return menu;
}

void TForm1::saveChartImage(QChartView* chart) {
    const std::optional<quibrel::ui::ChosenFile> chosen =
        dialogs_.saveFileName(this, quibrel::ui::chartImageFilters(), chartImageName_);
    if (!chosen) {
        return;
    }
    const quibrel::ui::ChartImageFormat format =
        quibrel::ui::chartImageFormat(chosen->filter, chosen->path);
    chartImageName_ = quibrel::ui::withImageExtension(chosen->path, format);
    const QByteArray bytes = quibrel::ui::chartImage(*chart, format);
    quibrel::replaceFileContents(
        quibrel::ui::filePath(chartImageName_),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TForm1::restoreChartView(QChartView* chart) {
    quibrel::ui::fitAxesToPoints(*chart->chart());
}
