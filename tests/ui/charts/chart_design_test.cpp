// The eight result charts: design, automatic ranges, axis labels and mouse zoom and scroll.
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGradient>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ui/charts/chart_autorange.h"
#include "ui/charts/chart_axis_labels.h"
#include "ui/charts/chart_design.h"
#include "ui/charts/chart_view.h"

namespace {

using quibrel::ui::buildChart;

const QString kHint =
    QStringLiteral("マウスの右ボタンドラッグでグラフの移動、左ボタンドラッグで拡大できます。");
const QString kMergedHint =
    QStringLiteral("マウスの右ボタンドラッグでグラフの移動、左ボタンドラッグで拡大ができます。");

struct SeriesRow {
    const char* name;
    QRgb colour;
};

struct ChartRow {
    int number;
    QString title;
    QString bottomTitle;
    QString leftTitle;
    bool logarithmic;
    QRgb gradientStart;
    QRgb gradientEnd;
    std::vector<SeriesRow> series;
    QString hint;
};

const std::vector<ChartRow>& chartRows() {
    static const std::vector<ChartRow> rows{
        {1,
         QStringLiteral("電子濃度の温度依存性"),
         QStringLiteral("温度\u3000T [ K ]"),
         QStringLiteral("電子濃度\u3000ln n(T) [ cm^-3 ] "),
         true,
         0xFFFFFF,
         0xFF8080,
         {{"Series1", 0xFF0000}},
         kHint},
        {2,
         QStringLiteral("フェルミ準位の温度依存性"),
         QStringLiteral("温度\u30001000/T [ 1000/K ]"),
         QStringLiteral("フェルミ準位  EF(T)  [ eV ]"),
         false,
         0xFFFFFF,
         0xFFFF80,
         {{"Series2", 0x004000}},
         kHint},
        {3,
         QStringLiteral("フェルミ準位の温度依存性"),
         QStringLiteral("温度\u3000T [ K ]"),
         QStringLiteral("フェルミ準位\u3000EF(T)  [ eV ]"),
         false,
         0xFFFFFF,
         0xFFFF80,
         {{"Series3", 0x004000}},
         kHint},
        {4,
         QStringLiteral("正孔濃度の温度依存性"),
         QStringLiteral("温度\u3000T [ K ]"),
         QStringLiteral("正孔濃度\u3000ln p(T) [ cm^-3 ]"),
         true,
         0xFFFFFF,
         0x8080FF,
         {{"Series4", 0x000080}},
         kHint},
        {5,
         QStringLiteral("電子濃度の温度依存性"),
         QStringLiteral("温度\u30001000/T [ 1000/K ]"),
         QStringLiteral("電子濃度\u3000ln n(T) [ cm^-3 ]"),
         true,
         0xFFFFFF,
         0xFF8080,
         {{"Series5", 0xFF0000}},
         QString()},
        {6,
         QStringLiteral("正孔濃度の温度依存性"),
         QStringLiteral("温度\u3000T [ 1000/T ]"),
         QStringLiteral("正孔濃度\u3000ln p(T) [ cm^-3 ]"),
         true,
         0xFFFFFF,
         0x8080FF,
         {{"Series6", 0x000080}},
         QString()},
        {7,
         QStringLiteral("電子濃度と正孔濃度の温度依存性"),
         QStringLiteral("温度\u30001000/Ｔ [ 1000/K ]"),
         QStringLiteral("電子濃度 ln n(T) と 正孔濃度 ln p(T)  [ cm^-3 ]"),
         true,
         0xFF80FF,
         0x8080FF,
         {{"Series7", 0xFF0000}, {"Series8", 0x000080}},
         kMergedHint},
        {8,
         QStringLiteral("電子濃度と正孔濃度の温度依存性"),
         QStringLiteral("温度 T [ K ]"),
         QStringLiteral("電子濃度 ln n(T) と 正孔濃度 ln p(T) [ cm^-3 ]"),
         true,
         0xFF80FF,
         0x8080FF,
         {{"Series9", 0xFF0000}, {"Series10", 0x000080}},
         kMergedHint},
    };
    return rows;
}

QAbstractAxis* axisAt(QChart& chart, Qt::Alignment alignment) {
    const QList<QAbstractAxis*> axes =
        chart.axes(alignment == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
    return axes.size() == 1 ? axes.front() : nullptr;
}

struct Range {
    double min;
    double max;
};

Range rangeOf(QAbstractAxis* axis) {
    if (auto* log = qobject_cast<QLogValueAxis*>(axis)) {
        return {log->min(), log->max()};
    }
    auto* linear = qobject_cast<QValueAxis*>(axis);
    return {linear->min(), linear->max()};
}

TEST(ChartDesign, EveryChartIsBuiltAsDesigned) {
    for (const ChartRow& row : chartRows()) {
        SCOPED_TRACE(row.number);
        QWidget parent;
        QChartView* view = buildChart(row.number, &parent);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->parent(), &parent);
        EXPECT_EQ(view->objectName(), QStringLiteral("Chart%1").arg(row.number));
        EXPECT_EQ(view->toolTip(), row.hint);
        EXPECT_EQ(view->rubberBand(), QChartView::RectangleRubberBand);
        QChart& chart = *view->chart();
        EXPECT_EQ(chart.title(), row.title);
        EXPECT_FALSE(chart.legend()->isVisible());
        EXPECT_EQ(chart.animationOptions(), QChart::NoAnimation);

        QAbstractAxis* bottom = axisAt(chart, Qt::AlignBottom);
        QAbstractAxis* left = axisAt(chart, Qt::AlignLeft);
        ASSERT_NE(bottom, nullptr);
        ASSERT_NE(left, nullptr);
        EXPECT_NE(qobject_cast<QValueAxis*>(bottom), nullptr);
        EXPECT_EQ(bottom->titleText(), row.bottomTitle);
        EXPECT_EQ(left->titleText(), row.leftTitle);
        auto* log = qobject_cast<QLogValueAxis*>(left);
        EXPECT_EQ(log != nullptr, row.logarithmic);
        if (log != nullptr) {
            const double decadesPerTick = std::log10(log->base());
            EXPECT_GE(decadesPerTick, 1.0);
            EXPECT_EQ(decadesPerTick, std::round(decadesPerTick)) << "ticks on whole decades";
            EXPECT_GT(log->min(), 0.0) << "an empty logarithmic axis still needs a positive range";
        } else {
            EXPECT_NE(qobject_cast<QValueAxis*>(left), nullptr);
        }

        const QGradient* gradient = chart.backgroundBrush().gradient();
        ASSERT_NE(gradient, nullptr);
        ASSERT_GE(gradient->stops().size(), 2);
        EXPECT_EQ(gradient->stops().front().second, QColor(row.gradientStart));
        EXPECT_EQ(gradient->stops().back().second, QColor(row.gradientEnd));

        const QList<QAbstractSeries*> series = chart.series();
        ASSERT_EQ(series.size(), static_cast<qsizetype>(row.series.size()));
        for (std::size_t i = 0; i < row.series.size(); ++i) {
            auto* line = qobject_cast<QLineSeries*>(series.at(static_cast<qsizetype>(i)));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->objectName(), QString::fromLatin1(row.series[i].name));
            EXPECT_EQ(line->pen().color(), QColor(row.series[i].colour));
            EXPECT_EQ(line->pen().width(), 1);
            EXPECT_EQ(line->count(), 0);
            EXPECT_TRUE(line->attachedAxes().contains(bottom));
            EXPECT_TRUE(line->attachedAxes().contains(left));
            EXPECT_EQ(chart.findChild<QLineSeries*>(line->objectName()), line);
        }
    }
}

TEST(ChartDesign, RefusesNumbersOutsideOneToEight) {
    for (const int number : {0, 9, -1}) {
        QWidget parent;
        EXPECT_THROW(buildChart(number, &parent), std::invalid_argument) << number;
    }
}

TEST(ChartAxisLabels, LinearPatternGroupsThousandsAndDropsTrailingZeros) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1000.0, "1,000"}, {0.5, "0.5"},        {0.0, "0"},     {12.0, "12"},
        {0.125, "0.125"},  {-1500.0, "-1,500"}, {-0.0001, "0"}, {1234567.25, "1,234,567.25"},
        {0.0004, "0"},     {0.3 + 0.6, "0.9"},  {100.0, "100"}, {999999.9996, "1,000,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quibrel::ui::linearAxisLabel(c.value), QString::fromLatin1(c.text)) << c.value;
    }
}

TEST(ChartAxisLabels, LogarithmicTicksReadAsScientificNumbers) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1e16, "1E+16"}, {1.0, "1E+00"}, {1e-3, "1E-03"}, {1e100, "1E+100"}};
    for (const auto& c : cases) {
        EXPECT_EQ(QString::asprintf(quibrel::ui::kLogAxisLabelFormat, c.value),
                  QString::fromLatin1(c.text));
    }
}

TEST(ChartAxisLabels, CrowdedDecadesAreThinnedOut) {
    const struct {
        double min, max, length;
        double base;
    } cases[] = {
        {1.0, 1e10, 330.0, 10.0},    // 33 px a decade: every decade
        {1.0, 1e20, 330.0, 100.0},   // 16.5 px a decade: every second one
        {1e-300, 1e16, 330.0, 1e27}, // a zero-temperature tail
        {1.0, 1.0, 330.0, 10.0},     // empty range
        {0.0, 1e10, 330.0, 10.0},    // not a logarithmic range
        {1.0, 1e10, 0.0, 10.0},      // not laid out
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(quibrel::ui::logAxisBase(c.min, c.max, c.length, 28.0), c.base)
            << c.min << " " << c.max;
    }
}

TEST(ChartAxisLabels, LogarithmicTicksReadTheirValuesOverAnyRangeADoubleHolds) {
    constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
    constexpr double kLargest = std::numeric_limits<double>::max();
    const struct {
        double min, max, length;
        std::vector<const char*> labels; // bottom to top; "..." between the first two and last
    } cases[] = {
        // The designed empty chart: every second decade on 330 pixels.
        {1.0, 1e20, 330.0, {"1E+00", "1E+02", "...", "1E+20"}},
        // Holes of a 45 meV donor at 1E16 up to 100 K: every 28th decade.
        {1e-287, 1e-36, 256.0, {"1E-280", "1E-252", "...", "1E-56"}},
        // Denormal densities, and those next to overflow.
        {kTiniest, 1e-300, 256.0, {"1E-321", "1E-318", "...", "1E-300"}},
        {1e300, kLargest, 256.0, {"1E+300", "1E+301", "...", "1E+308"}},
        {kTiniest, kLargest, 256.0, {"1E-280", "1E-210", "...", "1E+280"}},
        // Zoomed in: 1, 2 and 5 times a power of ten, or every digit, where fewer than two
        // decades would be ticked.
        {1e15, 3e16, 256.0, {"1E+15", "1E+16"}},
        {5e15, 5e16, 256.0, {"5E+15", "1E+16", "2E+16", "5E+16"}},
        {2e15, 8e15, 256.0, {"2E+15", "5E+15"}},
        {3e15, 4.5e15, 256.0, {"3E+15", "4E+15"}},
        {2e-300, 8e-300, 256.0, {"2E-300", "5E-300"}},
        // An axis too short for two decade labels gets no others in their place.
        {1.0, 1e20, 22.5, {"1E+00"}},
        // No logarithmic range, or no axis laid out.
        {0.0, 1e10, 256.0, {}},
        {1e10, 1e10, 256.0, {}},
        {1.0, std::numeric_limits<double>::infinity(), 256.0, {}},
        {1.0, 1e10, 0.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " to " << c.max);
        const std::vector<quibrel::ui::LogTick> ticks =
            quibrel::ui::logAxisTicks(c.min, c.max, c.length, 28.0);
        QStringList shown;
        for (const quibrel::ui::LogTick& tick : ticks) {
            shown.append(tick.label);
        }
        QStringList wanted;
        for (const char* label : c.labels) {
            wanted.append(QString::fromLatin1(label));
        }
        const qsizetype elided = wanted.indexOf(QStringLiteral("..."));
        if (elided >= 0 && shown.size() > 3) {
            shown = QStringList{shown[0], shown[1], QStringLiteral("..."), shown.back()};
        }
        EXPECT_EQ(shown, wanted);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            // Where it lies is what it reads; inside the range, ascending, pitch apart.
            const QStringList parts = ticks[i].label.split(QLatin1Char('E'));
            ASSERT_EQ(parts.size(), 2);
            const double read = std::log10(parts[0].toDouble()) + parts[1].toInt();
            EXPECT_NEAR(ticks[i].decade, read, 1e-12) << ticks[i].label.toStdString();
            EXPECT_GE(ticks[i].decade, std::log10(c.min) - 1e-12);
            EXPECT_LE(ticks[i].decade, std::log10(c.max) + 1e-12);
            if (i > 0) {
                const double decades = std::log10(c.max) - std::log10(c.min);
                EXPECT_GE((ticks[i].decade - ticks[i - 1].decade) / decades * c.length,
                          28.0 - 1e-9);
            }
        }
    }
}

TEST(ChartAxisLabels, LinearAxisTicksFallOnRoundSteps) {
    using quibrel::ui::AxisDirection;
    QCategoryAxis axis;
    quibrel::ui::labelLinearAxis(axis, 10.0, 700.0, AxisDirection::Horizontal);
    EXPECT_EQ(axis.categoriesLabels(),
              QStringList({"100", "200", "300", "400", "500", "600", "700"}));
    quibrel::ui::labelLinearAxis(axis, 0.2, 1.15, AxisDirection::Vertical);
    EXPECT_EQ(axis.categoriesLabels(), QStringList({"0.2", "0.4", "0.6", "0.8", "1"}));
    // Side by side, eight labels every 50 K would each be elided to "1...": every 100 K.
    quibrel::ui::labelLinearAxis(axis, 30.0, 400.0, AxisDirection::Horizontal);
    EXPECT_EQ(axis.categoriesLabels(), QStringList({"100", "200", "300", "400"}));
    quibrel::ui::labelLinearAxis(axis, 30.0, 400.0, AxisDirection::Vertical);
    EXPECT_EQ(axis.categoriesLabels().size(), 8);
}

TEST(ChartRanges, AxesFitThePointsOfTheirSeries) {
    QWidget parent;
    std::unique_ptr<QChartView> view(buildChart(8, &parent));
    QChart& chart = *view->chart();
    auto* electrons = chart.findChild<QLineSeries*>(QStringLiteral("Series9"));
    auto* holes = chart.findChild<QLineSeries*>(QStringLiteral("Series10"));
    electrons->replace(QList<QPointF>{{10.0, 4.4e6}, {300.0, 9.97e15}, {700.0, 1.2e16}});
    holes->replace(QList<QPointF>{{10.0, -1.0}, {300.0, 2.25e4}, {700.0, 3.1e12}});
    quibrel::ui::fitAxesToPoints(chart);

    const Range x = rangeOf(axisAt(chart, Qt::AlignBottom));
    EXPECT_DOUBLE_EQ(x.min, 10.0);
    EXPECT_DOUBLE_EQ(x.max, 700.0);
    const Range y = rangeOf(axisAt(chart, Qt::AlignLeft));
    EXPECT_DOUBLE_EQ(y.min, 1e4) << "whole decades around the positive values of both series";
    EXPECT_DOUBLE_EQ(y.max, 1e17);
}

TEST(ChartRanges, LogarithmicAxesTakeInDensitiesAtEitherEndOfTheDoubles) {
    constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
    constexpr double kLargest = std::numeric_limits<double>::max();
    const struct {
        double low, high;
    } cases[] = {{kTiniest, 1e-300},   {1e300, kLargest},    {kTiniest, kLargest},
                 {kLargest, kLargest}, {kTiniest, kTiniest}, {4.4e-286, 2.2e-37}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " to " << c.high);
        QWidget parent;
        std::unique_ptr<QChartView> view(buildChart(4, &parent));
        QChart& chart = *view->chart();
        chart.findChild<QLineSeries*>(QStringLiteral("Series4"))
            ->replace(QList<QPointF>{{10.0, c.low}, {100.0, c.high}});
        quibrel::ui::fitAxesToPoints(chart);
        const Range y = rangeOf(axisAt(chart, Qt::AlignLeft));
        EXPECT_GT(y.min, 0.0);
        EXPECT_LE(y.min, c.low);
        EXPECT_GE(y.max, c.high);
        EXPECT_LT(y.max, std::numeric_limits<double>::infinity());
        EXPECT_LT(y.min, y.max);
    }
}

TEST(ChartRanges, CurvesFollowTheRangeFromOneTinyRangeToTheNext) {
    QWidget parent;
    std::unique_ptr<QChartView> view(buildChart(4, &parent));
    view->resize(369, 417);
    view->show();
    QApplication::processEvents();
    QChart& chart = *view->chart();
    auto* const holes = chart.findChild<QLineSeries*>(QStringLiteral("Series4"));
    // Both ends move by less than 1e-12 from one range to the next.
    for (const double highest : {2.2e-37, 1.3e-13, 4e-20, 5e-300}) {
        SCOPED_TRACE(highest);
        holes->replace(QList<QPointF>{{10.0, 4.4e-301}, {100.0, highest}});
        quibrel::ui::fitAxesToPoints(chart);
        QApplication::processEvents();
        const Range y = rangeOf(axisAt(chart, Qt::AlignLeft));
        EXPECT_NEAR(chart.mapToPosition(QPointF(50, y.max), holes).y(), chart.plotArea().top(),
                    0.5);
        EXPECT_NEAR(chart.mapToPosition(QPointF(50, y.min), holes).y(), chart.plotArea().bottom(),
                    0.5);
    }
}

TEST(ChartRanges, LinearAxesSpanTheValuesAndEmptySeriesKeepTheRange) {
    QWidget parent;
    std::unique_ptr<QChartView> view(buildChart(3, &parent));
    QChart& chart = *view->chart();
    auto* fermi = chart.findChild<QLineSeries*>(QStringLiteral("Series3"));
    const Range before = rangeOf(axisAt(chart, Qt::AlignLeft));
    fermi->replace(QList<QPointF>{});
    quibrel::ui::fitAxesToPoints(chart);
    EXPECT_DOUBLE_EQ(rangeOf(axisAt(chart, Qt::AlignLeft)).max, before.max);

    fermi->replace(QList<QPointF>{{10.0, 1.149}, {300.0, 0.919}, {700.0, 0.62}});
    quibrel::ui::fitAxesToPoints(chart);
    const Range y = rangeOf(axisAt(chart, Qt::AlignLeft));
    EXPECT_DOUBLE_EQ(y.min, 0.62);
    EXPECT_DOUBLE_EQ(y.max, 1.149);
}

// Mouse input as the view's viewport receives it, with the held buttons given explicitly.
class ChartMouse : public ::testing::Test {
  protected:
    void SetUp() override {
        view_.reset(buildChart(1, nullptr));
        view_->resize(369, 417);
        view_->show();
        QApplication::processEvents();
        view_->chart()
            ->findChild<QLineSeries*>(QStringLiteral("Series1"))
            ->replace(QList<QPointF>{{10.0, 1e6}, {300.0, 1e15}, {700.0, 1e16}});
        quibrel::ui::fitAxesToPoints(*view_->chart());
        QApplication::processEvents();
        plot_ = view_->chart()->plotArea().toRect();
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* viewport = view_->viewport();
        QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    void drag(QPoint from, QPoint to, Qt::MouseButton button) {
        send(QEvent::MouseButtonPress, from, button, button);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
        send(QEvent::MouseMove, to, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }

    QPoint at(double fx, double fy) const {
        return {plot_.left() + static_cast<int>(plot_.width() * fx),
                plot_.top() + static_cast<int>(plot_.height() * fy)};
    }

    Range x() const { return rangeOf(axisAt(*view_->chart(), Qt::AlignBottom)); }

    std::unique_ptr<QChartView> view_;
    QRect plot_;
};

TEST_F(ChartMouse, LeftDragZoomsAndDraggingBackTowardsTheUpperLeftUndoesIt) {
    const Range full = x();
    drag(at(0.25, 0.25), at(0.75, 0.75), Qt::LeftButton);
    const Range zoomed = x();
    EXPECT_GT(zoomed.min, full.min);
    EXPECT_LT(zoomed.max, full.max);

    drag(at(0.75, 0.75), at(0.25, 0.25), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(x().min, full.min);
    EXPECT_DOUBLE_EQ(x().max, full.max);
}

TEST_F(ChartMouse, ALeftClickInThePlotNamesThePointAndZoomsNothing) {
    auto* const view = qobject_cast<quibrel::ui::DragChartView*>(view_.get());
    ASSERT_NE(view, nullptr);
    std::vector<QPointF> clicked;
    QObject::connect(view, &quibrel::ui::DragChartView::leftClicked,
                     [&clicked](QPointF value) { clicked.push_back(value); });
    const Range full = x();
    const QPoint middle = at(0.5, 0.5);
    send(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
    // A hand that shakes a little still clicks.
    send(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, middle + QPoint(2, 1), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, middle + QPoint(2, 1), Qt::LeftButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(x().min, full.min);
    EXPECT_DOUBLE_EQ(x().max, full.max);
    ASSERT_EQ(clicked.size(), 2u);
    const double pixel = (full.max - full.min) / plot_.width();
    EXPECT_NEAR(clicked[0].x(), full.min + (full.max - full.min) * 0.5, 2 * pixel);
    EXPECT_NEAR(clicked[1].x() - clicked[0].x(), 2 * pixel, 0.5 * pixel);

    // Outside the plot, on the axis labels, a click names nothing.
    const QPoint onLabels(plot_.left() / 2, plot_.center().y());
    send(QEvent::MouseButtonPress, onLabels, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, onLabels, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicked.size(), 2u);
    // And a drag still zooms.
    drag(at(0.25, 0.25), at(0.75, 0.75), Qt::LeftButton);
    EXPECT_GT(x().min, full.min);
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ChartMouse, RightDragScrollsWithThePointerAndARightClickChangesNothing) {
    const Range full = x();
    const QPoint middle = at(0.5, 0.5);
    send(QEvent::MouseButtonPress, middle, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, middle, Qt::RightButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(x().min, full.min);
    EXPECT_DOUBLE_EQ(x().max, full.max);

    drag(middle, middle + QPoint(40, 0), Qt::RightButton);
    const Range scrolled = x();
    EXPECT_LT(scrolled.min, full.min) << "dragging right brings smaller values into view";
    EXPECT_NEAR(scrolled.max - scrolled.min, full.max - full.min, 1e-9 * full.max);
}

} // namespace
