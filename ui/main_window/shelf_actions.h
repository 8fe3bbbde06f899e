// The menu items that keep the run on show and forget the kept runs, enabled as the shelf
// allows: the keep items only while a run is on show, the forget items only while runs are kept.
#pragma once

#include <vector>

#include "commands/run_shelf.h"

class QAction;

namespace quibrel::ui {

class ShelfActions final : public RunShelfObserver {
  public:
    // Sets the items' state for `shelf` as it is, and follows it from now on. The actions and
    // the shelf must outlive this object.
    ShelfActions(std::vector<QAction*> keepItems, std::vector<QAction*> forgetItems,
                 RunShelf& shelf);

    void shelfChanged(const RunShelf& shelf, const ShelfChange& change) override;

  private:
    std::vector<QAction*> keepItems_;
    std::vector<QAction*> forgetItems_;
};

} // namespace quibrel::ui
