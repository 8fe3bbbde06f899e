// A read-only table of texts with a header row, replaced as a whole: one model reset per
// change, however many cells.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <vector>

namespace quibrel::ui {

class TextTableModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TextTableModel(QObject* parent = nullptr);

    // Every row as long as `headers`; shorter rows show empty cells.
    void setTable(QStringList headers, std::vector<QStringList> rows);
    // No rows; the headers stay.
    void clearRows();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QStringList headers_;
    std::vector<QStringList> rows_;
};

} // namespace quibrel::ui
