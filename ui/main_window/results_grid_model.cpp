#include "ui/main_window/results_grid_model.h"

#include <algorithm>

namespace quibrel::ui {

ResultsGridModel::ResultsGridModel(int rows, int columns, QObject* owner)
    : QAbstractTableModel(owner), rows_(std::max(rows, 0)), columns_(std::max(columns, 0)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)) {}

int ResultsGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ResultsGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant ResultsGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !contains(index.row(), index.column())) {
        return {};
    }
    return cells_[offset(index.row(), index.column())];
}

QString ResultsGridModel::cell(int row, int column) const {
    return contains(row, column) ? cells_[offset(row, column)] : QString();
}

void ResultsGridModel::setCell(int row, int column, const QString& text) {
    if (!contains(row, column)) {
        return;
    }
    cells_[offset(row, column)] = text;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void ResultsGridModel::clearCells() {
    std::fill(cells_.begin(), cells_.end(), QString());
    if (rows_ > 0 && columns_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
    }
}

void ResultsGridModel::setRowCount(int rows) {
    const int wanted = std::max(rows, 0);
    if (wanted == rows_) {
        return;
    }
    // Resetting is cheaper for a view than announcing thousands of rows one range at a time.
    beginResetModel();
    rows_ = wanted;
    cells_.resize(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_));
    endResetModel();
}

std::size_t ResultsGridModel::offset(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
}

bool ResultsGridModel::contains(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

} // namespace quibrel::ui
