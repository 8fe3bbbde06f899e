// The results grid as a view: plain cells, and a copy of the selected ones for spreadsheets.
#pragma once

#include <QTableView>
#include <span>
#include <string>
#include <vector>

class QAction;

namespace quibrel::ui {

class ResultsGridModel;

class ResultsGridView final : public QTableView {
    Q_OBJECT
  public:
    explicit ResultsGridView(QWidget* parent);

    // Sets `model` as the grid's model; the view does not own it.
    void setResultsModel(ResultsGridModel* model);
    // The designed column widths [pixels], set at once; fitColumnsToTexts never goes below.
    void setDesignColumnWidths(std::span<const int> widths);
    // Widens column c to show `widestTexts[c]` (its widest number, see WidestCellTexts) and
    // its title in row 0 whole, never narrower than designed: a number cut at a cell's edge
    // would read as another number ("1.52007080381662E1" for 1.52E18). The grid then scrolls
    // sideways when it must. Columns beyond `widestTexts` fit their titles only.
    void fitColumnsToTexts(std::span<const std::string> widestTexts);
    // "コピー" with Ctrl+C: copySelection().
    QAction* copyAction() const { return copy_; }
    // Puts the selected cells on the clipboard as tab-separated lines (see
    // ResultsGridModel::tabSeparatedText); with nothing of the run selected, the clipboard
    // keeps what it held.
    void copySelection();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Pixels a column needs to show `text` whole in one of its cells.
    int widthFor(const QString& text) const;

    ResultsGridModel* model_ = nullptr;
    QAction* copy_;
    std::vector<int> designWidths_;
};

} // namespace quibrel::ui
