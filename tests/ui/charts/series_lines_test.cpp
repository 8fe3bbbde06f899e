// The rules that turn a sweep's points into a drawn line: which points an axis can place, the
// order Qt Charts draws them in, and which series are the designed ones.
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "ui/charts/series_lines.h"

namespace quibrel::ui {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SeriesLines, OnlyPointsTheAxisCanPlaceAreDrawable) {
    const struct {
        QPointF point;
        bool onLinear;
        bool onLogarithmic;
    } cases[] = {
        {{300, 1e15}, true, true},
        {{300, 4.9e-324}, true, true}, // the smallest subnormal still
                                       // has a logarithm
        {{300, 0}, true, false},
        {{300, -0.2}, true, false},
        {{300, kInf}, false, false},
        {{300, -kInf}, false, false},
        {{kInf, 1}, false, false},
        {{kNaN, 1}, false, false},
        {{1, kNaN}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x() << ", " << c.point.y());
        EXPECT_EQ(drawable(c.point, false), c.onLinear);
        EXPECT_EQ(drawable(c.point, true), c.onLogarithmic);
    }
}

std::vector<double> xs(const QList<QPointF>& points) {
    std::vector<double> values;
    for (const QPointF& point : points) {
        values.push_back(point.x());
    }
    return values;
}

TEST(SeriesLines, PointsEndAscendingInXWithTiesInTheirOrder) {
    const struct {
        const char* name;
        QList<QPointF> points;
        std::vector<double> x;
        std::vector<double> y; // tells apart points of equal x
    } cases[] = {
        {"empty", {}, {}, {}},
        {"one", {{5, 1}}, {5}, {1}},
        {"rising as T", {{1, 1}, {2, 2}, {3, 3}}, {1, 2, 3}, {1, 2, 3}},
        {"falling as 1000/T, turned round", {{3, 1}, {2, 2}, {1, 3}}, {1, 2, 3}, {3, 2, 1}},
        {"equal x keep their order", {{1, 1}, {1, 2}, {0.5, 3}}, {0.5, 1, 1}, {3, 1, 2}},
        {"mixed", {{2, 1}, {3, 2}, {1, 3}}, {1, 2, 3}, {3, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QPointF> points = c.points;
        putInAscendingX(points);
        EXPECT_EQ(xs(points), c.x);
        std::vector<double> ys;
        for (const QPointF& point : points) {
            ys.push_back(point.y());
        }
        EXPECT_EQ(ys, c.y);

        std::vector<QPointF> asVector(c.points.begin(), c.points.end());
        putInAscendingX(asVector);
        EXPECT_TRUE(std::equal(asVector.begin(), asVector.end(), points.begin(), points.end()))
            << "a vector is put in the same order";
    }
}

TEST(SeriesLines, TheDesignedSeriesAreSeries1ToSeries10) {
    const struct {
        const char* name;
        int number;
    } cases[] = {{"Series1", 1},  {"Series10", 10},   {"Series0", 0}, {"Series11", 0},
                 {"Series", 0},   {"KeptSeries5", 0}, {"series3", 0}, {"Series3x", 0},
                 {"Series-1", 0}, {"FitSeries1", 0}};
    for (const auto& c : cases) {
        QLineSeries series;
        series.setObjectName(QString::fromLatin1(c.name));
        EXPECT_EQ(designedSeriesNumber(series), c.number) << c.name;
    }
}

} // namespace
} // namespace quibrel::ui
