#include "ui/main_window/results_grid_view.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <climits>

#include "ui/main_window/results_grid_model.h"

namespace quibrel::ui {

ResultsGridView::ResultsGridView(QWidget* parent)
    : QTableView(parent), copy_(new QAction(QStringLiteral("コピー"), this)) {
    copy_->setObjectName(QStringLiteral("GridCopy"));
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, &ResultsGridView::copySelection);
}

void ResultsGridView::setResultsModel(ResultsGridModel* model) {
    model_ = model;
    setModel(model);
}

void ResultsGridView::copySelection() {
    if (model_ == nullptr || selectionModel() == nullptr) {
        return;
    }
    // The selection is one rectangle; its bounding box also covers a ragged one.
    int top = INT_MAX;
    int left = INT_MAX;
    int bottom = -1;
    int right = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        top = std::min(top, range.top());
        left = std::min(left, range.left());
        bottom = std::max(bottom, range.bottom());
        right = std::max(right, range.right());
    }
    const QString text = model_->tabSeparatedText(top, left, bottom, right);
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void ResultsGridView::keyPressEvent(QKeyEvent* event) {
    // The item view's own copy takes the current cell only.
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace quibrel::ui
