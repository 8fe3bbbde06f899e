// The cells of the results grid: row 0 the column titles, row k the k-th temperature of the
// last sweep. Cell texts are made from the solved rows when a view asks for them, so a sweep
// of ten thousand rows costs the grid nothing until it is scrolled.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <span>
#include <vector>

#include "engine/sweep.h"

namespace quibrel::ui {

class ResultsGridModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kColumns = 5;

    // `rows` empty rows (negative counts as 0), five columns.
    explicit ResultsGridModel(int rows, QObject* owner = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // A cell's text, shown and as its tooltip: whole even where a column is too narrow.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Text of one cell; a cell outside the grid reads empty.
    QString cell(int row, int column) const;
    // Every cell empty, header row included; the row count stays.
    void clearCells();
    // Row 0 gets the five column titles.
    void showHeader();
    // Grows or shrinks the grid (negative counts as 0); kept rows keep their texts.
    void setRowCount(int rows);
    // Writes `rows` into the rows after the last one written, the first of them into row
    // `firstIndex` (1 after clearCells). Rows at or beyond the row count are dropped, as is
    // everything when `firstIndex` is not the next row. One change signal for all of them.
    void appendResultRows(int firstIndex, std::span<const ResultRow> rows);
    // Data rows written since clearCells.
    int writtenRows() const { return static_cast<int>(written_.size()); }
    // The cells of rows `top` to `bottom` and columns `left` to `right` as tab-separated lines,
    // each ended by '\n', for a spreadsheet. Only the header and the rows of the last run count:
    // rows beyond them are left out, and so is a range with nothing of them (empty text).
    QString tabSeparatedText(int top, int left, int bottom, int right) const;

  private:
    int rows_;
    bool header_ = false;
    std::vector<ResultRow> written_; // written_[k - 1] fills row k
};

} // namespace quibrel::ui
