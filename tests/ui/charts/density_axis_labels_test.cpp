// The density axes read what they show: after a run whose holes lie far below one per cubic
// centimetre, every decade label drawn beside a carrier chart sits where the chart places that
// value, and the labels span the axis' range, whatever range a double can hold.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLogValueAxis>
#include <QRegularExpression>
#include <QTabWidget>
#include <QXYSeries>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/charts/result_charts.h"

namespace quibrel::ui::testing {
namespace {

struct DrawnLabel {
    QString text;
    double value; // what the text reads
    double y;     // its middle, in chart pixels
    QRectF box;   // in chart pixels
};

// The labels of the form "1E+16" or "2.5E-07" drawn left of the plot: what a reader sees,
// whoever draws them.
std::vector<DrawnLabel> drawnDensityLabels(QChartView& view) {
    static const QRegularExpression number(QStringLiteral("^\\d(\\.\\d+)?E[+-]\\d{2,3}$"));
    QChart& chart = *view.chart();
    std::vector<DrawnLabel> labels;
    for (QGraphicsItem* const item : view.scene()->items()) {
        QString text;
        if (const auto* const rich = dynamic_cast<QGraphicsTextItem*>(item)) {
            text = rich->toPlainText();
        } else if (const auto* const plain = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            text = plain->text();
        }
        text = text.trimmed();
        const QRectF box = chart.mapFromScene(item->sceneBoundingRect()).boundingRect();
        if (!item->isVisible() || !number.match(text).hasMatch() ||
            box.right() > chart.plotArea().left() + 1) {
            continue;
        }
        labels.push_back({text, text.toDouble(), box.center().y(), box});
    }
    return labels;
}

class DensityAxisLabels : public MainWindowTest {
  protected:
    // Si, one 45 meV donor at 1E16, from 10 K to `end`, the first sheet on show.
    void runDonorUpTo(const char* end) {
        switchOn(window->CheckBox1, window->Edit1, "45", window->Edit5, "1E16");
        window->CheckBox3->setChecked(false);
        setTemperatures("10", end, "1");
        // Run from the first sheet, as a user does: the charts are laid out when shown.
        window->PageControl1->setCurrentWidget(window->TabSheet1);
        run();
        QApplication::processEvents();
        window->PageControl1->setCurrentWidget(window->TabSheet2);
        QApplication::processEvents();
    }

    void SetUp() override {
        MainWindowTest::SetUp();
        window->show();
        confirmOsFamily(2);
    }

    // Every label sits where the chart draws its value, and together they cover the range.
    static void expectTrueLabels(QChartView& view) {
        QChart& chart = *view.chart();
        auto* const axis = qobject_cast<QLogValueAxis*>(chart.axes(Qt::Vertical).front());
        ASSERT_NE(axis, nullptr);
        QAbstractSeries* const series = chart.series().front();
        const std::vector<DrawnLabel> labels = drawnDensityLabels(view);
        ASSERT_GE(labels.size(), 2u) << "labels beside the axis";
        // Painted, not only placed: dark pixels where each label lies.
        const QImage shown = view.grab().toImage();
        double lowest = HUGE_VAL;
        double highest = 0;
        for (const DrawnLabel& label : labels) {
            SCOPED_TRACE(label.text.toStdString());
            EXPECT_GE(label.value, axis->min());
            EXPECT_LE(label.value, axis->max());
            const double y = chart.mapToPosition(QPointF(50, label.value), series).y();
            EXPECT_NEAR(label.y, y, 2.0) << "drawn where the chart puts the value";
            const QRect box = view.mapFromScene(chart.mapToScene(label.box)).boundingRect();
            const double scale = shown.width() / static_cast<double>(view.width());
            int dark = 0;
            for (int py = box.top(); py <= box.bottom(); ++py) {
                for (int px = box.left(); px <= box.right(); ++px) {
                    const QPoint at(static_cast<int>(px * scale), static_cast<int>(py * scale));
                    dark += shown.valid(at) && qGray(shown.pixel(at)) < 100 ? 1 : 0;
                }
            }
            EXPECT_GT(dark, 10) << "the label is painted";
            lowest = std::min(lowest, label.value);
            highest = std::max(highest, label.value);
        }
        const double decades = std::log10(axis->max()) - std::log10(axis->min());
        EXPECT_LE(std::log10(lowest) - std::log10(axis->min()), 0.5 * decades);
        EXPECT_LE(std::log10(axis->max()) - std::log10(highest), 0.5 * decades);
    }
};

TEST_F(DensityAxisLabels, HolesFarBelowOnePerCubicCentimetreAreLabelledTrue) {
    // The holes run from 4.4E-286 to 2.2E-37 up to 100 K, to about 1E-13 at 160 K; from 200 K
    // they reach above 1E-12.
    for (const char* end : {"100", "160", "200"}) {
        SCOPED_TRACE(end);
        runDonorUpTo(end);
        double lowest = HUGE_VAL;
        double highest = 0;
        for (const QPointF& point : window->resultCharts().points(4)) {
            if (point.y() > 0) {
                lowest = std::min(lowest, point.y());
                highest = std::max(highest, point.y());
            }
        }
        ASSERT_GT(highest, 0.0);
        auto* const axis =
            qobject_cast<QLogValueAxis*>(window->Chart4->chart()->axes(Qt::Vertical).front());
        EXPECT_LE(axis->min(), lowest);
        EXPECT_GE(axis->max(), highest);
        expectTrueLabels(*window->Chart4);
        expectTrueLabels(*window->Chart1);
    }
    // The 100 K sweep again: its holes' axis reads from 1E-286 or so, not from 1E+00.
    runDonorUpTo("100");
    const std::vector<DrawnLabel> labels = drawnDensityLabels(*window->Chart4);
    ASSERT_FALSE(labels.empty());
    for (const DrawnLabel& label : labels) {
        EXPECT_LT(label.value, 1e-30) << label.text.toStdString();
    }
}

} // namespace
} // namespace quibrel::ui::testing
