#include "ui/main_window/shelf_actions.h"

#include <QAction>
#include <utility>

namespace quibrel::ui {

ShelfActions::ShelfActions(std::vector<QAction*> keepItems, std::vector<QAction*> forgetItems,
                           RunShelf& shelf)
    : keepItems_(std::move(keepItems)), forgetItems_(std::move(forgetItems)) {
    shelfChanged(shelf, {});
    shelf.watch(*this);
}

void ShelfActions::shelfChanged(const RunShelf& shelf, const ShelfChange&) {
    for (QAction* const keep : keepItems_) {
        keep->setEnabled(shelf.shown() != nullptr);
    }
    for (QAction* const forget : forgetItems_) {
        forget->setEnabled(!shelf.kept().empty());
    }
}

} // namespace quibrel::ui
