// The cells of the results grid: plain text, no headers, no editing.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace quibrel::ui {

class ResultsGridModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    // `rows` x `columns` empty cells; negative counts count as 0.
    ResultsGridModel(int rows, int columns, QObject* owner = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Text of one cell; a cell outside the grid reads empty.
    QString cell(int row, int column) const;
    // Writes one cell; a cell outside the grid is ignored.
    void setCell(int row, int column, const QString& text);
    // Empties every cell; the row count stays.
    void clearCells();
    // Grows or shrinks the grid; kept cells keep their texts, new ones are empty.
    void setRowCount(int rows);

  private:
    std::size_t offset(int row, int column) const;
    bool contains(int row, int column) const;

    int rows_;
    int columns_;
    std::vector<QString> cells_;
};

} // namespace quibrel::ui
