// The live panel beside the inputs: a tool window the Options menu shows and hides. Its
// sweeps go to the charts and to the shelf's run on show, never to the log, grid or record.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "analysis/nearest_row.h"
#include "ui/band_picture/band_picture_views.h"
#include "ui/charts/result_charts.h"
#include "ui/live/live_panel.h"
#include "ui/main_window/Kq.h"

void TForm1::buildLivePanel() {
    quibrel::ui::LiveWiring wiring;
    wiring.rowBoxes = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    wiring.levelEdits = {Edit1, Edit2, Edit3, Edit4};
    wiring.densityEdits = {Edit5, Edit6, Edit7, Edit8};
    wiring.run = Button1;
    wiring.inputs = [this] { return inputsOnShow(); };
    wiring.show = [this](const quibrel::FinishedSweep& sweep) { showLiveSweep(sweep); };
    wiring.pickTemperature = [this](double kelvin) {
        bandPicture_->selectNearest(kelvin, quibrel::TemperatureAxis::Kelvin);
    };
    LivePanel1 = new quibrel::ui::LivePanel(std::move(wiring), this);
    connect(bandPicture_.get(), &quibrel::ui::BandPictureViews::markChanged, LivePanel1,
            [this](std::optional<double> kelvin) {
                if (kelvin) {
                    LivePanel1->followTemperature(*kelvin);
                }
            });

    auto* const options = MainMenu1->findChild<QMenu*>(QStringLiteral("O1"));
    options->addSeparator()->setObjectName(QStringLiteral("LiveSeparator1"));
    Live1 = options->addAction(QCoreApplication::translate("TForm1", "ライブ(&L)"));
    Live1->setObjectName(QStringLiteral("Live1"));
    Live1->setCheckable(true);
    connect(Live1, &QAction::toggled, LivePanel1, [this](bool on) {
        if (on) {
            // Beside the window, where it hides none of the charts.
            LivePanel1->move(frameGeometry().topRight() + QPoint(8, 0));
            LivePanel1->followTemperature(bandPicture_->markedTemperature().value_or(300.0));
        }
        LivePanel1->setVisible(on);
    });
    connect(LivePanel1, &quibrel::ui::LivePanel::shownChanged, Live1, &QAction::setChecked);
}

void TForm1::showLiveSweep(const quibrel::FinishedSweep& sweep) {
    quibrel::ui::ResultCharts& charts = *resultCharts_;
    charts.clear();
    for (const quibrel::ResultRow& row : sweep.rows) {
        charts.add(row);
    }
    charts.publish();
    shelf_.show(sweep);
}
