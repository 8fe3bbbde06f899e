// The results grid as a view: plain cells, and a copy of the selected ones for spreadsheets.
#pragma once

#include <QTableView>

class QAction;

namespace quibrel::ui {

class ResultsGridModel;

class ResultsGridView final : public QTableView {
    Q_OBJECT
  public:
    explicit ResultsGridView(QWidget* parent);

    // Sets `model` as the grid's model; the view does not own it.
    void setResultsModel(ResultsGridModel* model);
    // "コピー" with Ctrl+C: copySelection().
    QAction* copyAction() const { return copy_; }
    // Puts the selected cells on the clipboard as tab-separated lines (see
    // ResultsGridModel::tabSeparatedText); with nothing of the run selected, the clipboard
    // keeps what it held.
    void copySelection();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ResultsGridModel* model_ = nullptr;
    QAction* copy_;
};

} // namespace quibrel::ui
