#include "commands/run_shelf.h"

#include <algorithm>
#include <utility>

#include "results/run_label.h"

namespace quibrel {

namespace {

// The lowest slot no kept run has: a new run takes the look the dropped or forgotten one freed.
int freeSlot(const std::deque<KeptRun>& kept) {
    for (int slot = 0; slot < static_cast<int>(RunShelf::kLimit); ++slot) {
        if (std::none_of(kept.begin(), kept.end(),
                         [slot](const KeptRun& run) { return run.slot == slot; })) {
            return slot;
        }
    }
    return 0;
}

} // namespace

void RunShelf::watch(RunShelfObserver& observer) {
    observers_.push_back(&observer);
}

ShelfChange RunShelf::show(FinishedSweep sweep) {
    shown_ = std::make_shared<const FinishedSweep>(std::move(sweep));
    return tell({.shown = true});
}

ShelfChange RunShelf::reset() {
    if (!shown_) {
        return {};
    }
    shown_.reset();
    return tell({.shown = true});
}

ShelfChange RunShelf::keep(const TextCatalogue& texts) {
    if (!shown_) {
        return {};
    }
    const bool dropped = kept_.size() == kLimit;
    if (dropped) {
        kept_.pop_front();
    }
    kept_.push_back({nextId_++, freeSlot(kept_), runLabel(shown_->settings, texts), shown_});
    return tell({.kept = true, .dropped = dropped});
}

ShelfChange RunShelf::clear() {
    if (kept_.empty()) {
        return {};
    }
    kept_.clear();
    return tell({.kept = true});
}

std::string shownRunName(const FinishedSweep& shown, const TextCatalogue& texts) {
    return runLabel(shown.settings, texts) + texts.text(shownRunMark().data());
}

std::vector<NamedAnalysis> fitsToCompare(const RunShelf& shelf, const TextCatalogue& texts) {
    std::vector<NamedAnalysis> runs;
    if (shelf.kept().empty()) {
        return runs;
    }
    if (const FinishedSweep* const shown = shelf.shown()) {
        runs.push_back({shownRunName(*shown, texts), &shown->analysis});
    }
    for (const KeptRun& kept : shelf.kept()) {
        runs.push_back({kept.label, &kept.sweep->analysis});
    }
    return runs;
}

ShelfChange RunShelf::tell(ShelfChange change) {
    for (RunShelfObserver* const observer : observers_) {
        observer->shelfChanged(*this, change);
    }
    return change;
}

} // namespace quibrel
