// The one owner of finished runs: the run on show and the runs kept for comparison. Every view
// that draws finished runs (the charts' kept curves, the analysis sheet, the band picture, the
// menus that keep and forget) is handed the shelf once and told of each change; none keeps
// runs of its own.
#pragma once

#include "files/text_catalogue.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "commands/finished_sweep.h"
#include "results/analysis_texts.h"

namespace quibrel {

// A run kept for comparison.
struct KeptRun {
    int id = 0;        // unique over the shelf's life: views tell runs apart by it
    int slot = 0;      // 0 to RunShelf::kLimit - 1, unique among the runs kept (its look)
    std::string label; // runLabel of its settings, made once when kept (UTF-8)
    std::shared_ptr<const FinishedSweep> sweep; // never nullptr
};

// What one call changed.
struct ShelfChange {
    bool shown = false;   // the run on show came, went or was replaced
    bool kept = false;    // runs were kept or forgotten
    bool dropped = false; // keeping a run beyond the limit dropped the oldest
};

class RunShelf;

class RunShelfObserver {
  public:
    virtual ~RunShelfObserver() = default;
    // After every call that changed something, with the shelf as it now is.
    virtual void shelfChanged(const RunShelf& shelf, const ShelfChange& change) = 0;
};

class RunShelf {
  public:
    static constexpr std::size_t kLimit = 5;

    // `observer` (which must outlive the shelf or never see another change) is told of every
    // change from now on, after those watching already.
    void watch(RunShelfObserver& observer);

    // `sweep` becomes the run on show.
    ShelfChange show(FinishedSweep sweep);
    // No run on show (a run is being prepared, or the results were cleared); the kept runs
    // stay. Nothing changes when none was on show.
    ShelfChange reset();
    // Keeps the run on show under its label in the language of `texts`; with kLimit runs kept
    // the oldest goes first. Without a run on show nothing changes.
    ShelfChange keep(const TextCatalogue& texts);
    // Forgets every kept run; nothing changes when none was kept.
    ShelfChange clear();

    // The run on show; nullptr before any, after reset().
    const FinishedSweep* shown() const { return shown_.get(); }
    // The runs kept, oldest first.
    const std::deque<KeptRun>& kept() const { return kept_; }

  private:
    ShelfChange tell(ShelfChange change);

    std::shared_ptr<const FinishedSweep> shown_;
    std::deque<KeptRun> kept_;
    int nextId_ = 1;
    std::vector<RunShelfObserver*> observers_;
};

// The name of the run on show beside kept runs: its label marked as the one on show (UTF-8).
std::string shownRunName(const FinishedSweep& shown, const TextCatalogue& texts = sourceTexts());

// The fits to compare on the analysis sheet: none while no run is kept; else the run on show
// (its label marked as such), when there is one, then the kept runs, oldest first. The
// analyses belong to `shelf` and stay valid until its next change.
std::vector<NamedAnalysis> fitsToCompare(const RunShelf& shelf,
                                         const TextCatalogue& texts = sourceTexts());

} // namespace quibrel
