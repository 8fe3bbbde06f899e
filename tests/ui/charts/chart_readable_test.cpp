// What a class reads off the carrier charts at a glance: every tick label of the temperature
// axis whole inside its chart ("1,000" at the right end of a sweep to 1000 K included), and the
// regime names on clear ground, no grid line running through them.
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <vector>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/charts/shaded_bands.h"

namespace quibrel::ui::testing {
namespace {

struct ShownText {
    QString text;
    QRectF box; // in the view's pixels
};

// The texts drawn in the chart's scene below its plot area: the bottom axis' labels.
std::vector<ShownText> bottomLabels(QChartView& view) {
    QChart& chart = *view.chart();
    std::vector<ShownText> labels;
    for (QGraphicsItem* const item : view.scene()->items()) {
        QString text;
        if (const auto* const rich = dynamic_cast<QGraphicsTextItem*>(item)) {
            text = rich->toPlainText();
        } else if (const auto* const plain = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            text = plain->text();
        }
        const QRectF box = view.mapFromScene(item->sceneBoundingRect()).boundingRect();
        const QRectF inChart = chart.mapFromScene(item->sceneBoundingRect()).boundingRect();
        if (!item->isVisible() || text.trimmed().isEmpty() ||
            inChart.top() < chart.plotArea().bottom() ||
            inChart.top() > chart.plotArea().bottom() + 30) {
            continue;
        }
        labels.push_back({text.trimmed(), box});
    }
    return labels;
}

ShadedBands* shadedBandsOf(QChartView& view) {
    for (QGraphicsItem* const item : view.chart()->childItems()) {
        if (auto* const bands = dynamic_cast<ShadedBands*>(item)) {
            return bands;
        }
    }
    return nullptr;
}

class ReadableCharts : public MainWindowTest {
  protected:
    // Si, one 45 meV donor at 1E15, 10 K to 1000 K by 1 K: all four regimes, axis to 1,000.
    void runTo1000K() {
        window->show();
        confirmOsFamily(2);
        switchOn(window->CheckBox1, window->Edit1, "45", window->Edit5, "1e15");
        setTemperatures("10", "1000", "1");
        run();
        window->PageControl1->setCurrentWidget(window->TabSheet2);
        QApplication::processEvents();
    }
};

TEST_F(ReadableCharts, EveryTemperatureLabelShowsWholeInsideItsChart) {
    runTo1000K();
    for (QChartView* const view : {window->Chart1, window->Chart4}) {
        SCOPED_TRACE(view->objectName().toStdString());
        const std::vector<ShownText> labels = bottomLabels(*view);
        bool thousand = false;
        for (const ShownText& label : labels) {
            SCOPED_TRACE(label.text.toStdString());
            EXPECT_FALSE(label.text.contains(QStringLiteral("..."))) << "cut short";
            EXPECT_FALSE(label.text.contains(QChar(0x2026))) << "cut short";
            EXPECT_GE(label.box.left(), 0.0);
            EXPECT_LE(label.box.right(), view->width()) << "runs off the chart's right edge";
            thousand = thousand || label.text == QStringLiteral("1,000");
        }
        EXPECT_TRUE(thousand) << "the sweep's last temperature is labelled";
    }
}

// Painted with the bands alone, the names' boxes hold no pixel of the grid's colour; the grid
// shows in the bands elsewhere.
TEST_F(ReadableCharts, NoGridLineRunsThroughARegimeName) {
    runTo1000K();
    QChartView* const view = window->Chart1;
    QChart& chart = *view->chart();
    for (QAbstractSeries* const series : chart.series()) {
        series->hide(); // the names' places then do not depend on the curves
    }
    QAbstractAxis* const bottom = chart.axes(Qt::Horizontal).front();
    const QColor grid = bottom->gridLineColor();
    ShadedBands* const bands = shadedBandsOf(*view);
    ASSERT_NE(bands, nullptr);
    ASSERT_FALSE(bands->bands().empty());

    QImage shown(view->size(), QImage::Format_ARGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        view->render(&painter);
    }
    // The names are dark text: find their boxes as the runs of dark pixels in the plot area.
    const QRect plot = view->mapFromScene(chart.mapToScene(chart.plotArea())).boundingRect();
    int gridInBands = 0;
    int gridInNames = 0;
    for (int y = plot.top() + 2; y < plot.bottom() - 2; ++y) {
        for (int x = plot.left() + 2; x < plot.right() - 2; ++x) {
            if (shown.pixelColor(x, y) != grid) {
                continue;
            }
            ++gridInBands;
            // A grid pixel beside the text of a name: dark text within three pixels of it.
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor near = shown.pixelColor(x + dx, y);
                if (qGray(near.rgb()) < 110 && near != grid) {
                    ++gridInNames;
                    break;
                }
            }
        }
    }
    EXPECT_GT(gridInBands, 100) << "the grid itself shows";
    EXPECT_EQ(gridInNames, 0);
}

} // namespace
} // namespace quibrel::ui::testing
