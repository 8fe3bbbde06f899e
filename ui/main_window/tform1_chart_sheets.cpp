// The chart sheets and the formula sheet. The charts themselves come ready-made from
// buildChart; here they get their parents, places and visibility, which is how the view
// switches work: charts of one quantity lie exactly on top of each other.
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "results/chart_registry.h"
#include "ui/charts/chart_design.h"
#include "ui/formula/formula_sheet.h"
#include "ui/main_window/Kq.h"
#include "ui/toolkit/control_builders.h"

using namespace quibrel::ui;

namespace {

QChartView* placeChart(int number, QWidget* parent, const QRect& place, bool visible) {
    QChartView* const chart = buildChart(number, parent);
    chart->setGeometry(place);
    chart->setVisible(visible);
    return chart;
}

} // namespace

void TForm1::buildCarrierChartSheet() {
    const QRect half(0, 0, 369, 417);
    const QRect merged(0, 0, 513, 417);
    makeLabel(TabSheet2, QStringLiteral("Label35"),
              QCoreApplication::translate("TForm1", "グラフ表示変更"), 176, 440);
    Chart1 = placeChart(1, TabSheet2, half, true);
    Chart5 = placeChart(5, Chart1, half, false);
    Chart4 = placeChart(4, TabSheet2, half.translated(376, 0), true);
    Chart6 = placeChart(6, Chart4, half, false);
    CheckBox7 = makeCheckBox(TabSheet2, QStringLiteral("CheckBox7"),
                             QCoreApplication::translate("TForm1", "温度軸を1000/Ｔで表示する"),
                             {288, 432, 169, 25});
    Panel5 = makePanel(TabSheet2, QStringLiteral("Panel5"), {0, 0, 745, 417},
                       QFrame::Panel | QFrame::Raised);
    Chart7 = placeChart(7, Panel5, merged, true);
    Chart8 = placeChart(8, Chart7, merged, true);
    makeColouredLabel(Panel5, QStringLiteral("Label43"),
                      QCoreApplication::translate("TForm1", "―　電子濃度"), 576, 152,
                      QColor(255, 0, 0));
    makeColouredLabel(Panel5, QStringLiteral("Label44"),
                      QCoreApplication::translate("TForm1", "―　正孔濃度"), 576, 184,
                      QColor(0, 0, 128));
    CheckBox8 =
        makeCheckBox(TabSheet2, QStringLiteral("CheckBox8"),
                     QCoreApplication::translate("TForm1", "各キャリア濃度のグラフを合成する"),
                     {480, 432, 217, 25});
}

void TForm1::buildFermiChartSheet() {
    const QRect whole(0, 0, 505, 457);
    Chart2 = placeChart(2, TabSheet3, whole, false);
    Chart3 = placeChart(3, TabSheet3, whole, true);
    makeGroupBox(TabSheet3, QStringLiteral("RadioGroup2"),
                 QCoreApplication::translate("TForm1", "グラフ表示変更"), {528, 344, 193, 105});
    RadioButton4 = makeRadioButton(TabSheet3, QStringLiteral("RadioButton4"),
                                   QCoreApplication::translate("TForm1", "温度軸をＴで表示"),
                                   {552, 376, 113, 17});
    RadioButton5 = makeRadioButton(TabSheet3, QStringLiteral("RadioButton5"),
                                   QCoreApplication::translate("TForm1", "温度軸を1000/Ｔで表示"),
                                   {552, 408, 161, 17});
    RadioButton4->setChecked(true);
}

std::vector<QChartView*> TForm1::designedCharts() const {
    std::vector<QChartView*> views;
    for (const quibrel::ChartRow& row : quibrel::chartRows()) {
        if (row.lines.front().designedSeries != 0) {
            views.push_back(findChild<QChartView*>(QString::fromUtf8(row.name)));
        }
    }
    return views;
}

void TForm1::buildFormulaSheet() {
    Panel3 = quibrel::ui::buildFormulaSheet(TabSheet4);
}
