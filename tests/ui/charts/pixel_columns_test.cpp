// Thinning a line to the points a raster of pixel columns can show.
#include <QList>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "ui/charts/pixel_columns.h"

namespace quibrel::ui {
namespace {

struct ThinCase {
    const char* what;
    std::vector<QPointF> points;
    double left;
    double width;
    std::vector<QPointF> kept;
};

TEST(PixelColumnsTest, KeepsFirstLowestHighestAndLastOfEachColumnInOrder) {
    const ThinCase cases[] = {
        {"one point per column: all kept",
         {{0.5, 1}, {1.5, 2}, {2.5, 3}},
         0,
         1,
         {{0.5, 1}, {1.5, 2}, {2.5, 3}}},
        {"a zigzag inside a column: its ends and extremes",
         {{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.4, 7}, {0.5, 8}, {0.6, 4}, {1.1, 0}},
         0,
         1,
         {{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.6, 4}, {1.1, 0}}},
        {"the extremes at the column's ends count once",
         {{0.1, 1}, {0.2, 5}, {0.3, 3}, {0.4, 9}},
         0,
         1,
         {{0.1, 1}, {0.4, 9}}},
        {"columns counted from `left`, points before it too",
         {{-0.9, 2}, {-0.5, 3}, {-0.1, 4}, {0.05, 6}, {0.1, 6}, {0.15, 6}},
         0.05,
         1,
         {{-0.9, 2}, {-0.1, 4}, {0.05, 6}, {0.15, 6}}},
        {"a width of 0 keeps everything", {{0, 1}, {0, 2}, {0, 3}}, 0, 0, {{0, 1}, {0, 2}, {0, 3}}},
        {"a NaN width keeps everything",
         {{0, 1}, {0, 2}, {0, 3}},
         0,
         std::nan(""),
         {{0, 1}, {0, 2}, {0, 3}}},
        {"nothing in, nothing out", {}, 0, 1, {}},
    };
    for (const ThinCase& c : cases) {
        const QList<QPointF> kept = thinToColumns(c.points, c.left, c.width);
        EXPECT_EQ(std::vector<QPointF>(kept.begin(), kept.end()), c.kept) << c.what;
    }
}

// Every column of a long random walk keeps its entry, exit and extent: what a raster shows of
// the line. Counted column by column from all the points.
TEST(PixelColumnsTest, EveryColumnKeepsWhatARasterShows) {
    std::vector<QPointF> walk;
    double y = 0;
    unsigned state = 12345;
    for (int i = 0; i < 10000; ++i) {
        state = state * 1103515245u + 12345u;
        y += static_cast<double>((state >> 16) % 201) - 100.0;
        walk.emplace_back(10.0 + 0.1 * i, y);
    }
    const double left = 10.0;
    const double width = 990.0 / 700.0;
    const QList<QPointF> kept = thinToColumns(walk, left, width);
    EXPECT_LE(kept.size(), 4 * 701);
    struct Column {
        QPointF first, last;
        double low = INFINITY, high = -INFINITY;
        int count = 0;
    };
    const auto columnsOf = [&](const auto& points) {
        std::map<long, Column> columns;
        for (const QPointF& p : points) {
            Column& c = columns[static_cast<long>(std::floor((p.x() - left) / width))];
            if (c.count++ == 0) {
                c.first = p;
            }
            c.last = p;
            c.low = std::min(c.low, p.y());
            c.high = std::max(c.high, p.y());
        }
        return columns;
    };
    const auto all = columnsOf(walk);
    const auto thinned = columnsOf(kept);
    ASSERT_EQ(all.size(), thinned.size());
    for (const auto& [index, column] : all) {
        const Column& other = thinned.at(index);
        EXPECT_EQ(column.first, other.first) << index;
        EXPECT_EQ(column.last, other.last) << index;
        EXPECT_EQ(column.low, other.low) << index;
        EXPECT_EQ(column.high, other.high) << index;
    }
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
}

// A line drawn whole while it has no more than four points a column over its extent, rising
// or falling; thinned beyond.
TEST(PixelColumnsTest, DrawsShortLinesWhole) {
    std::vector<QPointF> falling;
    for (int i = 0; i < 100; ++i) {
        falling.emplace_back(100.0 - i, (i % 3) * 1.0);
    }
    EXPECT_EQ(drawnPoints(falling, 0, 4.0).size(), 100) << "26 columns hold 104";
    EXPECT_EQ(drawnPoints(falling, 0, 0.0).size(), 100) << "no raster";
    EXPECT_LT(drawnPoints(falling, 0, 5.0).size(), 100) << "21 columns hold 84";
    EXPECT_EQ(drawnPoints(falling, 0, 5.0), thinToColumns(falling, 0, 5.0));
    const QList<QPointF> line(falling.begin(), falling.end());
    EXPECT_EQ(thinToWidth(line, 25.0).size(), 100) << "over 25 pixels: 4 points a column";
    EXPECT_LT(thinToWidth(line, 20.0).size(), 100);
    EXPECT_EQ(thinToWidth(line, 0.5).size(), 100) << "no pixel: no raster";
}

} // namespace
} // namespace quibrel::ui
