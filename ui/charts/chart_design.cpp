#include "ui/charts/chart_design.h"

#include <QCategoryAxis>
#include <QChart>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "results/chart_registry.h"
#include "ui/charts/chart_axis_labels.h"
#include "ui/charts/chart_view.h"
#include "ui/charts/decade_scale.h"
#include "ui/toolkit/fonts.h"

namespace quibrel::ui {

namespace {

// The look of a chart; what it shows, on which axes, is its row of the chart registry.
struct ChartDesign {
    int number;
    const char* title;
    const char* bottomTitle;
    const char* leftTitle;
    QRgb gradientStart;
    QRgb gradientEnd;
    std::array<QRgb, 2> lineColours; // by the registry row's lines
    const char* hint;
};

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kDarkGreen = 0x004000;
constexpr QRgb kPink = 0xFF8080;
constexpr QRgb kLightBlue = 0x8080FF;
constexpr QRgb kMagenta = 0xFF80FF;
constexpr QRgb kLightYellow = 0xFFFF80;

constexpr const char* kHint = QT_TRANSLATE_NOOP(
    "Charts", "マウスの右ボタンドラッグでグラフの移動、左ボタンドラッグで拡大できます。");
constexpr const char* kMergedHint = QT_TRANSLATE_NOOP(
    "Charts", "マウスの右ボタンドラッグでグラフの移動、左ボタンドラッグで拡大ができます。");

// Ideographic spaces (U+3000) are written as escapes so that they stay visible here; before a
// hex digit the literal is split, which lupdate would otherwise read as part of the escape.
const std::array<ChartDesign, 8> kCharts{{
    {1,
     QT_TRANSLATE_NOOP("Charts", "電子濃度の温度依存性"),
     QT_TRANSLATE_NOOP("Charts", "温度\u3000T [ K ]"),
     QT_TRANSLATE_NOOP("Charts", "電子濃度\u3000ln n(T) [ cm^-3 ] "),
     kWhite,
     kPink,
     {{kRed, 0}},
     kHint},
    {2,
     QT_TRANSLATE_NOOP("Charts", "フェルミ準位の温度依存性"),
     QT_TRANSLATE_NOOP("Charts", "温度\u3000"
                                 "1000/T [ 1000/K ]"),
     QT_TRANSLATE_NOOP("Charts", "フェルミ準位  EF(T)  [ eV ]"),
     kWhite,
     kLightYellow,
     {{kDarkGreen, 0}},
     kHint},
    {3,
     QT_TRANSLATE_NOOP("Charts", "フェルミ準位の温度依存性"),
     QT_TRANSLATE_NOOP("Charts", "温度\u3000T [ K ]"),
     QT_TRANSLATE_NOOP("Charts", "フェルミ準位\u3000"
                                 "EF(T)  [ eV ]"),
     kWhite,
     kLightYellow,
     {{kDarkGreen, 0}},
     kHint},
    {4,
     QT_TRANSLATE_NOOP("Charts", "正孔濃度の温度依存性"),
     QT_TRANSLATE_NOOP("Charts", "温度\u3000T [ K ]"),
     QT_TRANSLATE_NOOP("Charts", "正孔濃度\u3000ln p(T) [ cm^-3 ]"),
     kWhite,
     kLightBlue,
     {{kNavy, 0}},
     kHint},
    {5,
     QT_TRANSLATE_NOOP("Charts", "電子濃度の温度依存性"),
     QT_TRANSLATE_NOOP("Charts", "温度\u3000"
                                 "1000/T [ 1000/K ]"),
     QT_TRANSLATE_NOOP("Charts", "電子濃度\u3000ln n(T) [ cm^-3 ]"),
     kWhite,
     kPink,
     {{kRed, 0}},
     ""},
    {6,
     QT_TRANSLATE_NOOP("Charts", "正孔濃度の温度依存性"),
     QT_TRANSLATE_NOOP("Charts", "温度\u3000T [ 1000/T ]"),
     QT_TRANSLATE_NOOP("Charts", "正孔濃度\u3000ln p(T) [ cm^-3 ]"),
     kWhite,
     kLightBlue,
     {{kNavy, 0}},
     ""},
    {7,
     QT_TRANSLATE_NOOP("Charts", "電子濃度と正孔濃度の温度依存性"),
     QT_TRANSLATE_NOOP("Charts", "温度\u3000"
                                 "1000/Ｔ [ 1000/K ]"),
     QT_TRANSLATE_NOOP("Charts", "電子濃度 ln n(T) と 正孔濃度 ln p(T)  [ cm^-3 ]"),
     kMagenta,
     kLightBlue,
     {{kRed, kNavy}},
     kMergedHint},
    {8,
     QT_TRANSLATE_NOOP("Charts", "電子濃度と正孔濃度の温度依存性"),
     QT_TRANSLATE_NOOP("Charts", "温度 T [ K ]"),
     QT_TRANSLATE_NOOP("Charts", "電子濃度 ln n(T) と 正孔濃度 ln p(T) [ cm^-3 ]"),
     kMagenta,
     kLightBlue,
     {{kRed, kNavy}},
     kMergedHint},
}};

// Ranges of an empty chart, before the first run fits them to its points: the usual sweep
// (10 K to 700 K) and the densities and Fermi levels such sweeps give. A logarithmic axis
// needs a positive range.
constexpr double kKelvinMax = 700.0;
constexpr double kInverseMax = 100.0;
constexpr double kDensityMin = 1.0;
constexpr double kDensityMax = 1e20;
constexpr double kFermiMax = 1.5;
constexpr int kLeftMargin = 4;
constexpr int kRightMargin = 16;

QFont chartFont() {
    return pixelFont(kMincho, 12);
}

void styleAxis(QAbstractAxis& axis, const char* title) {
    axis.setTitleText(QCoreApplication::translate("Charts", title));
    axis.setTitleFont(chartFont());
    axis.setTitleBrush(Qt::black);
    axis.setLabelsFont(chartFont());
    axis.setLabelsColor(Qt::black);
}

QAbstractAxis* linearAxis(const char* title, double max, AxisDirection direction) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    QObject::connect(
        axis, &QValueAxis::rangeChanged, axis,
        [axis, direction](qreal low, qreal high) { labelLinearAxis(*axis, low, high, direction); });
    axis->setRange(0.0, max);
    styleAxis(*axis, title);
    return axis;
}

// A label is centred on its tick, so the last one reaches past the plot by half its width: a
// sweep to 1000 K ends on "1,000", wider than the designed margin allows for.
void makeRoomForLastLabel(QChart& chart, QCategoryAxis& axis) {
    const QStringList labels = axis.categoriesLabels();
    if (labels.isEmpty()) {
        return;
    }
    // The label's box has a few pixels of its own around the text.
    constexpr int kLabelBoxPadding = 4;
    const QFontMetrics metrics(axis.labelsFont());
    const int wanted = metrics.horizontalAdvance(labels.last()) / 2 + kLabelBoxPadding;
    QMargins margins = chart.margins();
    const int right = std::max(kRightMargin, wanted);
    if (margins.right() != right) {
        margins.setRight(right);
        chart.setMargins(margins);
    }
}

QLogValueAxis* densityAxis(const char* title) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10.0);
    axis->setLabelFormat(QString::fromLatin1(kLogAxisLabelFormat));
    axis->setRange(kDensityMin, kDensityMax);
    styleAxis(*axis, title);
    return axis;
}

QBrush centreGradient(QRgb start, QRgb end) {
    QRadialGradient gradient(0.5, 0.5, 0.71);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0.0, QColor(start));
    gradient.setColorAt(1.0, QColor(end));
    return QBrush(gradient);
}

QLineSeries* lineSeries(const ChartLine& line, QRgb colour) {
    auto* series = new QLineSeries;
    series->setObjectName(QString::fromUtf8(line.name));
    QPen pen{QColor(colour)};
    pen.setWidth(1);
    series->setPen(pen);
    return series;
}

QChart* chartOf(const ChartDesign& design, const ChartRow& row) {
    auto* chart = new QChart;
    chart->setObjectName(QStringLiteral("Chart%1Plot").arg(design.number));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setTitle(QCoreApplication::translate("Charts", design.title));
    chart->setTitleFont(chartFont());
    chart->setTitleBrush(Qt::black);
    chart->setBackgroundBrush(centreGradient(design.gradientStart, design.gradientEnd));
    chart->setBackgroundRoundness(0.0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // Room on the right for the last label of the bottom axis.
    chart->setMargins(QMargins(kLeftMargin, 4, kRightMargin, 4));

    const double xMax = row.temperature == TemperatureAxis::Kelvin ? kKelvinMax : kInverseMax;
    QAbstractAxis* bottom = linearAxis(design.bottomTitle, xMax, AxisDirection::Horizontal);
    QLogValueAxis* density =
        row.leftScale == AxisScale::Logarithmic ? densityAxis(design.leftTitle) : nullptr;
    QAbstractAxis* left = density != nullptr
                              ? density
                              : linearAxis(design.leftTitle, kFermiMax, AxisDirection::Vertical);
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    auto* const ticks = static_cast<QCategoryAxis*>(bottom);
    QObject::connect(ticks, &QValueAxis::rangeChanged, chart,
                     [chart, ticks] { makeRoomForLastLabel(*chart, *ticks); });
    if (density != nullptr) {
        new DecadeScale(*chart, *density, kLeftMargin);
    }

    for (std::size_t i = 0; i < row.lineCount; ++i) {
        QLineSeries* series = lineSeries(row.lines.at(i), design.lineColours.at(i));
        chart->addSeries(series);
        series->attachAxis(bottom);
        series->attachAxis(left);
    }
    return chart;
}

} // namespace

QChartView* buildChart(int number, QWidget* parent) {
    if (number < 1 || number > static_cast<int>(kCharts.size())) {
        throw std::invalid_argument("no chart " + std::to_string(number));
    }
    const ChartDesign& design = kCharts.at(static_cast<std::size_t>(number - 1));
    QChart* const chart = chartOf(design, chartRow("Chart" + std::to_string(number)));
    // The background's radial gradient is filled pixel by pixel (and across threads) on every
    // paint; kept as a picture of its own it is drawn again only when the chart is resized,
    // and a chart whose lines change, during a run or while a live slider moves, repaints
    // little more than its lines.
    for (QGraphicsItem* const item : chart->childItems()) {
        if (item->type() == QGraphicsRectItem::Type) {
            item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        }
    }
    auto* view = new DragChartView(chart, parent);
    view->setObjectName(QStringLiteral("Chart%1").arg(number));
    view->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    view->setToolTip(QCoreApplication::translate("Charts", design.hint));
    return view;
}

} // namespace quibrel::ui
