#include "ui/main_window/results_grid_model.h"

#include <algorithm>

#include "engine/vector_state.h"
#include "results/log_text.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

ResultsGridModel::ResultsGridModel(int rows, QObject* owner)
    : QAbstractTableModel(owner), rows_(std::max(rows, 0)) {}

int ResultsGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ResultsGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ResultsGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    return cell(index.row(), index.column());
}

QString ResultsGridModel::cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= kColumns) {
        return {};
    }
    const auto c = static_cast<std::size_t>(column);
    if (row == 0) {
        return header_ ? QString::fromStdString(gridHeaderTexts(quibrel::ui::programTexts())[c])
                       : QString();
    }
    const auto k = static_cast<std::size_t>(row);
    if (k > written_.size()) {
        return {};
    }
    // Cells are asked for while the view paints, which may leave the vector state dirty; the
    // number formatting is scalar code that would pay for it (see engine/vector_state.h).
    clearUpperVectorState();
    return QString::fromStdString(gridCellTexts(written_[k - 1])[c]);
}

QString ResultsGridModel::tabSeparatedText(int top, int left, int bottom, int right) const {
    const int lastFilled = header_ ? std::min(writtenRows(), rows_ - 1) : -1;
    top = std::max(top, 0);
    bottom = std::min(bottom, lastFilled);
    left = std::max(left, 0);
    right = std::min(right, kColumns - 1);
    QString text;
    for (int row = top; row <= bottom && left <= right; ++row) {
        for (int column = left; column <= right; ++column) {
            text += cell(row, column);
            text += column < right ? QLatin1Char('\t') : QLatin1Char('\n');
        }
    }
    return text;
}

void ResultsGridModel::clearCells() {
    const int filled = writtenRows() + 1;
    header_ = false;
    written_.clear();
    if (rows_ > 0) {
        emit dataChanged(index(0, 0), index(std::min(filled, rows_) - 1, kColumns - 1),
                         {Qt::DisplayRole});
    }
}

void ResultsGridModel::showHeader() {
    header_ = true;
    if (rows_ > 0) {
        emit dataChanged(index(0, 0), index(0, kColumns - 1), {Qt::DisplayRole});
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
    if (written_.size() + 1 > static_cast<std::size_t>(rows_)) {
        written_.resize(static_cast<std::size_t>(std::max(rows_ - 1, 0)));
    }
    if (rows_ == 0) {
        header_ = false;
    }
    endResetModel();
}

void ResultsGridModel::appendResultRows(int firstIndex, std::span<const ResultRow> rows) {
    if (firstIndex != writtenRows() + 1 || firstIndex >= rows_) {
        return;
    }
    const std::size_t room = static_cast<std::size_t>(rows_ - firstIndex);
    const std::size_t taken = std::min(room, rows.size());
    if (taken == 0) {
        return;
    }
    written_.insert(written_.end(), rows.begin(),
                    rows.begin() + static_cast<std::ptrdiff_t>(taken));
    emit dataChanged(index(firstIndex, 0),
                     index(firstIndex + static_cast<int>(taken) - 1, kColumns - 1),
                     {Qt::DisplayRole});
}

} // namespace quibrel::ui
