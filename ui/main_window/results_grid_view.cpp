#include "ui/main_window/results_grid_view.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <climits>

#include "ui/main_window/results_grid_model.h"

namespace quibrel::ui {

ResultsGridView::ResultsGridView(QWidget* parent)
    : QTableView(parent),
      copy_(new QAction(QCoreApplication::translate("TForm1", "コピー"), this)) {
    copy_->setObjectName(QStringLiteral("GridCopy"));
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, &ResultsGridView::copySelection);
}

void ResultsGridView::setResultsModel(ResultsGridModel* model) {
    model_ = model;
    setModel(model);
}

void ResultsGridView::setDesignColumnWidths(std::span<const int> widths) {
    designWidths_.assign(widths.begin(), widths.end());
    for (std::size_t c = 0; c < designWidths_.size(); ++c) {
        setColumnWidth(static_cast<int>(c), designWidths_[c]);
    }
}

int ResultsGridView::widthFor(const QString& text) const {
    // What the item delegate asks of the style for a cell showing `text`.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = text;
    const QSize hint = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    // A cell's text is drawn inside the grid line that closes the column.
    return hint.width() + (showGrid() ? 1 : 0);
}

void ResultsGridView::fitColumnsToTexts(std::span<const std::string> widestTexts) {
    if (model_ == nullptr) {
        return;
    }
    for (int column = 0; column < model_->columnCount(); ++column) {
        const auto c = static_cast<std::size_t>(column);
        int needed = c < designWidths_.size() ? designWidths_[c] : columnWidth(column);
        needed = std::max(needed, widthFor(model_->cell(0, column)));
        if (c < widestTexts.size() && !widestTexts[c].empty()) {
            needed = std::max(needed, widthFor(QString::fromStdString(widestTexts[c])));
        }
        setColumnWidth(column, needed);
    }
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
