// The results grid's cells: made from solved rows, kept within the row count.
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

#include "results/log_text.h"
#include "ui/main_window/results_grid_model.h"

namespace quibrel::ui {
namespace {

std::vector<ResultRow> rowsAt(std::initializer_list<double> temperatures) {
    std::vector<ResultRow> rows;
    for (const double t : temperatures) {
        rows.push_back({t, 1.12451923, 0.91876297, 9.9685e15, 22521.25});
    }
    return rows;
}

TEST(ResultsGridModel, HeaderAndRowsReadAsTheirTexts) {
    ResultsGridModel model(10);
    EXPECT_EQ(model.columnCount(), 5);
    model.showHeader();
    const std::vector<ResultRow> rows = rowsAt({300.0, 301.0});
    model.appendResultRows(1, rows);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(model.cell(0, c).toStdString(), gridHeaderTexts()[static_cast<std::size_t>(c)]);
        EXPECT_EQ(model.cell(1, c).toStdString(),
                  gridCellTexts(rows[0])[static_cast<std::size_t>(c)]);
        EXPECT_EQ(model.data(model.index(2, c)).toString().toStdString(),
                  gridCellTexts(rows[1])[static_cast<std::size_t>(c)]);
    }
    EXPECT_EQ(model.cell(1, 0), QStringLiteral("300.000"));
    EXPECT_EQ(model.cell(1, 3), QStringLiteral("9.9685E15"));
    EXPECT_TRUE(model.cell(3, 0).isEmpty());
    EXPECT_TRUE(model.cell(1, 5).isEmpty());
    EXPECT_TRUE(model.cell(-1, 0).isEmpty());
}

TEST(ResultsGridModel, RowsAtOrBeyondTheRowCountAreDroppedInOneSignal) {
    ResultsGridModel model(10);
    model.setRowCount(3); // header and two data rows
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.appendResultRows(1, rowsAt({10.0, 10.1, 10.2}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.writtenRows(), 2);
    EXPECT_EQ(model.cell(2, 0), QStringLiteral("10.100"));
    model.appendResultRows(4, rowsAt({10.3})); // not the next row: dropped
    EXPECT_EQ(model.writtenRows(), 2);
}

TEST(ResultsGridModel, ClearingEmptiesEveryCellAndKeepsTheRowCount) {
    ResultsGridModel model(10);
    model.showHeader();
    model.appendResultRows(1, rowsAt({10.0, 11.0}));
    model.setRowCount(5);
    EXPECT_EQ(model.cell(2, 0), QStringLiteral("11.000")) << "growing keeps the rows";
    model.clearCells();
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_TRUE(model.cell(0, 0).isEmpty());
    EXPECT_TRUE(model.cell(1, 0).isEmpty());
    model.appendResultRows(1, rowsAt({20.0}));
    EXPECT_EQ(model.cell(1, 0), QStringLiteral("20.000"));
    model.setRowCount(1);
    model.setRowCount(3);
    EXPECT_TRUE(model.cell(1, 0).isEmpty()) << "a shrunk row comes back empty";
}

} // namespace
} // namespace quibrel::ui
