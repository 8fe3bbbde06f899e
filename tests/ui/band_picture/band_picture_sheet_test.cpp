// The energy-band sheet in the window: empty with its hint before a run and after Clear or a
// stopped run; after a run, the fractions it draws are the textbook's for the row on show, and
// the grid, the charts, the slider and the spin box all choose the same temperature.
#include <QAbstractItemModel>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/band_picture/band_picture_view.h"
#include "ui/band_picture/band_picture_views.h"
#include "ui/charts/result_charts.h"
#include "ui/charts/temperature_marker.h"
#include "ui/main_window/results_grid_model.h"

namespace quibrel::ui::testing {
namespace {

constexpr double kK = 1.3804e-23; // J/K, the program's k
constexpr double kQ = 1.602e-19;  // J per eV, the program's q

class BandPictureSheet : public MainWindowTest {
  protected:
    // Si, donor 39 meV at 1E16 and acceptor 45 meV at 1E15, 10 K to 700 K by 1 K.
    void runDonorAcceptor() {
        confirmOsFamily(2);
        enterDonorAcceptorCase();
        run();
    }

    QSlider* slider() const { return find<QSlider>("BandTemperatureSlider"); }
    QSpinBox* spin() const { return find<QSpinBox>("BandTemperatureSpin"); }
    QString caption() const { return find<QLabel>("BandPictureCaption")->text(); }
    const std::optional<BandPicture>& picture() const {
        return find<BandPictureView>("BandPicture")->picture();
    }
    std::optional<std::size_t> selected() const { return window->bandPicture().selectedRow(); }

    void expectEmpty() const {
        EXPECT_FALSE(picture().has_value());
        EXPECT_EQ(selected(), std::nullopt);
        EXPECT_FALSE(slider()->isEnabled());
        EXPECT_FALSE(spin()->isEnabled());
        EXPECT_EQ(spin()->text(), QString());
        EXPECT_EQ(caption(), QString());
    }

    // A left click on `view` where its first series has x, at the height of that point.
    static void clickChartAt(QChartView* view, int seriesNumber, double x,
                             const ResultCharts& charts) {
        QPointF point;
        for (const QPointF& p : charts.points(seriesNumber)) {
            if (std::fabs(p.x() - x) < 1e-9 * std::fabs(x)) {
                point = p;
            }
        }
        ASSERT_FALSE(point.isNull()) << "no point at x = " << x;
        QChart* const chart = view->chart();
        const QPointF inChart = chart->mapToPosition(point, chart->series().front());
        const QPoint at = view->mapFromScene(chart->mapToScene(inChart));
        QWidget* const viewport = view->viewport();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }

    void clickGridRow(int row) const {
        const QModelIndex cell = window->gridModel->index(row, 1);
        window->StringGrid1->scrollTo(cell);
        QTest::mouseClick(window->StringGrid1->viewport(), Qt::LeftButton, {},
                          window->StringGrid1->visualRect(cell).center());
    }
};

TEST_F(BandPictureSheet, FollowsTheAnalysisSheetAndWaitsForARunWithAHint) {
    ASSERT_EQ(window->PageControl1->count(), 7); // the transport sheet follows
    EXPECT_EQ(window->PageControl1->widget(5), window->BandPictureSheet);
    EXPECT_EQ(window->BandPictureSheet->objectName(), QStringLiteral("BandPictureSheet"));
    EXPECT_EQ(window->PageControl1->tabText(5), QStringLiteral("　エネルギー帯図　"));
    expectEmpty();
    // All seven tabs lie inside the window, each caption whole: no scroll arrows.
    window->show();
    const QTabBar* const bar = window->PageControl1->tabBar();
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        EXPECT_LE(bar->tabRect(i).right(), window->PageControl1->width()) << i;
        EXPECT_GE(bar->tabRect(i).width(), metrics.horizontalAdvance(bar->tabText(i))) << i;
    }
    // The hint is painted: the picture is not blank.
    window->PageControl1->setCurrentWidget(window->BandPictureSheet);
    const QImage shown = find<BandPictureView>("BandPicture")->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            dark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 200);
}

TEST_F(BandPictureSheet, TheFractionsDrawnAreTheFormulasForTheRowOnShow) {
    runDonorAcceptor();
    // 300 K until the user chooses another.
    ASSERT_EQ(selected(), 290u);
    EXPECT_EQ(spin()->text(), QStringLiteral("300.000 K"));
    EXPECT_EQ(slider()->value(), 290);
    ASSERT_TRUE(picture().has_value());
    const ResultRow row = window->shownSweep()->rows[290];
    EXPECT_EQ(picture()->row.temperature, row.temperature);
    // The caption gives the row as the grid does.
    const QStringList cells{window->gridModel->cell(291, 0), window->gridModel->cell(291, 1),
                            window->gridModel->cell(291, 2), window->gridModel->cell(291, 3),
                            window->gridModel->cell(291, 4)};
    EXPECT_TRUE(caption().startsWith(QStringLiteral("T = %1 K　Eg = %2 eV　EF = %3 eV　kT = 25.85 "
                                                    "meV\nn = %4 cm^-3　p = %5 cm^-3\n")
                                         .arg(cells[0], cells[1], cells[2], cells[3], cells[4])))
        << caption().toStdString();
    EXPECT_TRUE(caption().contains(QStringLiteral("ボルツマン近似")));

    const double kt = kK * row.temperature / kQ;
    const double donor =
        1.0 / (1.0 + 2.0 * std::exp((row.fermiLevelEv - (row.bandGapEv - 0.039)) / kt));
    const double acceptor = 1.0 / (1.0 + 4.0 * std::exp((0.045 - row.fermiLevelEv) / kt));
    ASSERT_EQ(picture()->levels.size(), 2u);
    EXPECT_NEAR(picture()->levels[0].ionisedFraction, donor, 1e-9 * donor);
    EXPECT_NEAR(picture()->levels[1].ionisedFraction, acceptor, 1e-9 * acceptor);
    // At 300 K both kinds are all but fully ionised: the saturation a student expects.
    EXPECT_GT(picture()->levels[0].ionisedFraction, 0.99);
    EXPECT_GT(picture()->levels[1].ionisedFraction, 0.999999);
}

TEST_F(BandPictureSheet, AFermiDiracRunDrawsItsBandsWithFermiDiracOccupancy) {
    confirmOsFamily(2);
    enterDonorAcceptorCase();
    window->FermiDiracCheckBox->setChecked(true);
    run();
    ASSERT_TRUE(picture().has_value());
    EXPECT_EQ(picture()->statistics, Statistics::FermiDirac);
    EXPECT_TRUE(
        caption().contains(QStringLiteral("帯の中の分布も f(E) の曲線もフェルミ・ディラック分布")));
    EXPECT_FALSE(caption().contains(QStringLiteral("ボルツマン")));
    // The dopant occupancies are the same in both statistics: the formulas hold as before.
    const ResultRow row = window->shownSweep()->rows[290];
    const double kt = kK * row.temperature / kQ;
    const double donor =
        1.0 / (1.0 + 2.0 * std::exp((row.fermiLevelEv - (row.bandGapEv - 0.039)) / kt));
    EXPECT_NEAR(picture()->levels[0].ionisedFraction, donor, 1e-9 * donor);
}

TEST_F(BandPictureSheet, GridRowsChartClicksSliderAndSpinChooseTheSameTemperature) {
    window->show();
    confirmOsFamily(2);
    enterDonorAcceptorCase();
    // 10 K apart: a few pixels between neighbours on every chart, so a click can tell them apart.
    setTemperatures("10", "700", "10");
    run();
    QApplication::processEvents();
    // Grid row 10 holds the 10th temperature, 100 K.
    clickGridRow(10);
    ASSERT_EQ(selected(), 9u);
    EXPECT_EQ(spin()->text(), QStringLiteral("100.000 K"));
    EXPECT_EQ(slider()->value(), 9);
    EXPECT_TRUE(caption().startsWith(QStringLiteral("T = 100.000 K")));
    clickGridRow(0); // the titles choose nothing
    EXPECT_EQ(selected(), 9u);

    slider()->setValue(40);
    ASSERT_EQ(selected(), 40u);
    EXPECT_EQ(spin()->text(), QStringLiteral("410.000 K"));

    // The electrons against T, then against 1000/T, and the Fermi level against 1000/T.
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    QApplication::processEvents();
    auto* const bottom =
        qobject_cast<QValueAxis*>(window->Chart1->chart()->axes(Qt::Horizontal).front());
    const double from = bottom->min();
    const double to = bottom->max();
    clickChartAt(window->Chart1, 1, 100.0, window->resultCharts());
    EXPECT_EQ(selected(), 9u);
    EXPECT_EQ(bottom->min(), from) << "a click zooms nothing";
    EXPECT_EQ(bottom->max(), to);

    slider()->setValue(40);
    window->CheckBox7->setChecked(true);
    QApplication::processEvents();
    clickChartAt(window->Chart5, 5, 1000.0 / 100.0, window->resultCharts());
    EXPECT_EQ(selected(), 9u);

    slider()->setValue(40);
    window->PageControl1->setCurrentWidget(window->TabSheet3);
    window->RadioButton5->setChecked(true);
    QApplication::processEvents();
    clickChartAt(window->Chart2, 2, 1000.0 / 100.0, window->resultCharts());
    EXPECT_EQ(selected(), 9u);
    EXPECT_EQ(slider()->value(), 9);

    // The spin box's arrows step by one temperature; a typed one picks the nearest.
    spin()->stepBy(1);
    EXPECT_EQ(selected(), 10u);
    EXPECT_EQ(slider()->value(), 10);
    window->PageControl1->setCurrentWidget(window->BandPictureSheet);
    spin()->setFocus();
    spin()->selectAll();
    QTest::keyClicks(spin(), QStringLiteral("452.4"));
    QTest::keyClick(spin(), Qt::Key_Return);
    EXPECT_EQ(selected(), 44u);
    EXPECT_TRUE(caption().startsWith(QStringLiteral("T = 450.000 K")));
}

TEST_F(BandPictureSheet, ClearAndAStoppedRunEmptyItANewRunKeepsTheChosenTemperature) {
    runDonorAcceptor();
    slider()->setValue(190); // 200 K
    window->Button2->click();
    expectEmpty();

    setTemperatures("100", "400", "2");
    run();
    ASSERT_EQ(selected(), 50u) << "200 K again";
    EXPECT_EQ(spin()->text(), QStringLiteral("200.000 K"));

    setTemperatures("5", "400", "2"); // stopped by the start check, after the preparation
    run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectEmpty();
    // Choosing without a sweep changes nothing.
    window->bandPicture().selectRow(3);
    window->bandPicture().selectNearest(300, TemperatureAxis::Kelvin);
    expectEmpty();
}

TemperatureMarker* markerOf(QChartView* view) {
    for (QGraphicsItem* const item : view->chart()->childItems()) {
        if (auto* const marker = dynamic_cast<TemperatureMarker*>(item)) {
            return marker;
        }
    }
    return nullptr;
}

TEST_F(BandPictureSheet, TheChosenTemperatureIsMarkedOnEveryChartOnceChosen) {
    window->show();
    const std::pair<QChartView*, bool> charts[] = {
        {window->Chart1, true},  {window->Chart4, true},  {window->Chart8, true},
        {window->Chart3, true},  {window->Chart5, false}, {window->Chart6, false},
        {window->Chart7, false}, {window->Chart2, false}};
    const auto expectMarked = [&](std::optional<double> kelvin) {
        for (const auto& [view, kelvinAxis] : charts) {
            SCOPED_TRACE(view->objectName().toStdString());
            TemperatureMarker* const marker = markerOf(view);
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(marker->isVisible(), kelvin.has_value());
            if (kelvin) {
                ASSERT_TRUE(marker->marked().has_value());
                EXPECT_EQ(*marker->marked(), kelvinAxis ? *kelvin : 1000.0 / *kelvin);
            } else {
                EXPECT_FALSE(marker->marked().has_value());
            }
        }
    };
    runDonorAcceptor();
    expectMarked(std::nullopt); // the designed charts as they were, until a choice

    slider()->setValue(90);
    expectMarked(100.0);
    // Drawn where the chart puts 100 K.
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    QApplication::processEvents();
    QChart* const chart = window->Chart1->chart();
    const QLineF line = markerOf(window->Chart1)->line();
    ASSERT_FALSE(line.isNull());
    EXPECT_NEAR(line.x1(), chart->mapToPosition(QPointF(100, 1e10), chart->series().front()).x(),
                0.5);
    EXPECT_EQ(line.x1(), line.x2());
    EXPECT_EQ(line.y1(), chart->plotArea().top());
    EXPECT_EQ(line.y2(), chart->plotArea().bottom());

    window->Button2->click(); // Clear
    expectMarked(std::nullopt);
    setTemperatures("50", "400", "10");
    run();
    expectMarked(100.0); // the choice holds for the next run
    window->bandPicture().selectNearest(1000.0 / 250.0, TemperatureAxis::InverseKelvin);
    expectMarked(250.0);
}

TEST_F(BandPictureSheet, LookingAtTheSheetMarksItsTemperature) {
    window->show();
    runDonorAcceptor();
    EXPECT_FALSE(markerOf(window->Chart1)->isVisible());
    window->PageControl1->setCurrentWidget(window->BandPictureSheet);
    QApplication::processEvents();
    ASSERT_TRUE(markerOf(window->Chart1)->marked().has_value());
    EXPECT_EQ(*markerOf(window->Chart1)->marked(), 300.0);
    EXPECT_EQ(*markerOf(window->Chart2)->marked(), 1000.0 / 300.0);
}

// Whether `line` passes through `box` or within a pixel of it.
bool touches(const QLineF& line, const QRectF& box) {
    const QRectF area = box.adjusted(-1, -1, 1, 1);
    const int steps = std::max(1, static_cast<int>(line.length() * 4));
    for (int i = 0; i <= steps; ++i) {
        if (area.contains(line.pointAt(static_cast<double>(i) / steps))) {
            return true;
        }
    }
    return false;
}

TEST_F(BandPictureSheet, NoNameSitsOnALineOrAnotherNameAndColdLinesStandApart) {
    const struct {
        const char* name;
        const char* donor; // level, density; "" when off
        const char* donorDensity;
        const char* acceptor;
        const char* acceptorDensity;
        bool fermiDirac;
        bool galliumArsenide = false;
    } cases[] = {
        {"one 45 meV donor at 1E16", "45", "1E16", "", "", false},
        {"39 meV donor at 1E16, 45 meV acceptor at 1E15", "39", "1E16", "45", "1E15", false},
        {"one 45 meV acceptor at 1E16", "", "", "45", "1E16", false},
        {"45 meV donor at 1E20, Fermi-Dirac", "45", "1E20", "", "", true},
        // EF deep inside the conduction band; a donor level far below the valence band.
        {"GaAs, 6 meV donor at 1E20, Fermi-Dirac", "6", "1E20", "", "", true, true},
        {"a 1E5 meV donor at 1E15, 45 meV acceptor at 1E16", "1E5", "1E15", "45", "1E16", false},
    };
    confirmOsFamily(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (c.galliumArsenide ? window->RadioButton3 : window->RadioButton1)->setChecked(true);
        window->CheckBox1->setChecked(*c.donor != 0);
        window->CheckBox3->setChecked(*c.acceptor != 0);
        if (*c.donor != 0) {
            switchOn(window->CheckBox1, window->Edit1, c.donor, window->Edit5, c.donorDensity);
        }
        if (*c.acceptor != 0) {
            switchOn(window->CheckBox3, window->Edit3, c.acceptor, window->Edit7,
                     c.acceptorDensity);
        }
        window->FermiDiracCheckBox->setChecked(c.fermiDirac);
        setTemperatures("10", "700", "1");
        run();
        // The deep level's occupancy overflows exp: the designed box, and the run goes on.
        ASSERT_NE(window->shownSweep(), nullptr);
        dialogs.messages.clear();
        for (const double t : {30.0, 50.0, 300.0}) {
            SCOPED_TRACE(t);
            window->bandPicture().selectNearest(t, TemperatureAxis::Kelvin);
            ASSERT_TRUE(picture().has_value());
            ASSERT_EQ(picture()->row.temperature, t);
            const std::optional<BandPictureLayout> layout =
                find<BandPictureView>("BandPicture")->layout();
            ASSERT_TRUE(layout.has_value());
            const QRectF plot = layout->plot;

            // Every line drawn, and every leader joining a name to its line.
            std::vector<QLineF> lines;
            for (const PictureLine& line : layout->lines) {
                lines.push_back(line.line);
            }
            QStringList names;
            for (const PictureLabel& label : layout->labels) {
                names.append(label.text);
                if (!label.leader.isNull()) {
                    lines.push_back(label.leader);
                }
            }
            for (const char* wanted : {"Ec", "Ev", "EF"}) {
                EXPECT_TRUE(names.contains(QString::fromLatin1(wanted))) << wanted;
            }
            EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                    [](const QString& n) {
                                        return n.startsWith(QLatin1String("ED")) ||
                                               n.startsWith(QLatin1String("EA"));
                                    }),
                      static_cast<long>(picture()->levels.size()));
            for (std::size_t i = 0; i < layout->labels.size(); ++i) {
                const PictureLabel& label = layout->labels[i];
                SCOPED_TRACE(label.text.toStdString());
                EXPECT_TRUE(plot.contains(label.box)) << "inside the plot, not cut off";
                for (const QLineF& line : lines) {
                    EXPECT_FALSE(touches(line, label.box))
                        << "on the line " << line.y1() << " to " << line.y2() << " at x "
                        << line.x1() << " to " << line.x2();
                }
                for (std::size_t j = i + 1; j < layout->labels.size(); ++j) {
                    EXPECT_FALSE(label.box.intersects(layout->labels[j].box))
                        << "over " << layout->labels[j].text.toStdString();
                }
            }

            // Where the picture's energies are drawn: each has its line there.
            const auto row = [&](double energyEv) {
                return plot.bottom() - picture()->axis.heightOf(energyEv) * plot.height();
            };
            std::vector<double> energies{picture()->conductionEdgeEv, picture()->valenceEdgeEv,
                                         picture()->row.fermiLevelEv};
            for (const DopantLevel& level : picture()->levels) {
                energies.push_back(level.energyEv);
            }
            for (const double e : energies) {
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                        [&](const QLineF& line) {
                                            return line.y1() == line.y2() &&
                                                   std::fabs(line.y1() - row(e)) < 0.5;
                                        }))
                    << "a line at " << e << " eV";
            }
            if (t > 50.0) {
                continue;
            }
            // Cold: lines two kT apart or more stand at least a name's height apart.
            for (std::size_t i = 0; i < energies.size(); ++i) {
                for (std::size_t j = i + 1; j < energies.size(); ++j) {
                    if (std::fabs(energies[i] - energies[j]) >= 2 * picture()->kTEv) {
                        EXPECT_GE(std::fabs(row(energies[i]) - row(energies[j])), 14.0)
                            << energies[i] << " and " << energies[j] << " eV";
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace quibrel::ui::testing
