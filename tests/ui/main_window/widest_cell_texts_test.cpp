// The grid is sized from the log lines: they must hold the grid's texts, and the widest of
// each column must be found.
#include "ui/main_window/widest_cell_texts.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <limits>

#include "results/log_text.h"
#include "ui/toolkit/fonts.h"

namespace quibrel::ui {
namespace {

TEST(WidestCellTexts, ALogLineHoldsItsGridRowsTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    const ResultRow rows[] = {
        {300, 1.124519234, 0.9187629712, 9.9685e15, 22521.25},
        {10, 1.169926784, -0.0123456789, 0, 1.2345678901234e-180},
        {1000, 0.5, 1.1, inf, 2.43270030332774e-20},
        {699.9000000000906, 1.0, 0.25, 1.52007080381662e18, 1e-5},
    };
    for (const ResultRow& row : rows) {
        WidestCellTexts widest(pixelFont(kGothic, 12));
        widest.addLogLine(logLineText(row));
        const auto cells = gridCellTexts(row);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            EXPECT_EQ(widest.texts()[c], cells[c]) << logLineText(row);
        }
    }
}

TEST(WidestCellTexts, KeepsTheWidestOfEachColumnUntilCleared) {
    const QFont font = pixelFont(kGothic, 12);
    WidestCellTexts widest(font);
    widest.addLogLine(logLineText({10, 1.169926784, 1.09680636, 2.43270030332774e-20, 0}));
    widest.addLogLine(logLineText({1000, 0.5, -0.25, 9.9685e15, 22521.25}));
    widest.addLogLine(logLineText({20, 1.1, 1.0, 1e16, 1.5e-7}));
    const QFontMetricsF metrics(font);
    const auto width = [&metrics](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    EXPECT_EQ(widest.texts()[0], "1000.000");
    EXPECT_EQ(widest.texts()[2], "-0.25000000");
    EXPECT_EQ(widest.texts()[3], "2.43270030332774E-20");
    EXPECT_GE(width(widest.texts()[4]), width("22521.25"));
    EXPECT_GE(width(widest.texts()[4]), width("1.5E-7"));
    widest.clear();
    for (const std::string& text : widest.texts()) {
        EXPECT_TRUE(text.empty());
    }
    widest.addLogLine("  1.000");
    EXPECT_EQ(widest.texts()[0], "1.000");
    EXPECT_TRUE(widest.texts()[1].empty()) << "a short line counts what it has";
}

} // namespace
} // namespace quibrel::ui
