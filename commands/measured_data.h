// The one owner of the measured table on show: opened by the user, drawn over the charts and
// fitted, until another table is opened or it is cleared. Views watch it as they watch the
// shelf of runs, and none keeps a table of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "files/measured_table.h"

namespace quibrel {

class MeasuredData;

class MeasuredDataObserver {
  public:
    virtual ~MeasuredDataObserver() = default;
    // After each change, with the data as it now is.
    virtual void measuredDataChanged(const MeasuredData& data) = 0;
};

class MeasuredData {
  public:
    // `observer` (which must outlive this or never see another change) is told of every change.
    void watch(MeasuredDataObserver& observer);

    // `table` read from the file named `name` (UTF-8, for titles) replaces any on show.
    void show(std::string name, MeasuredTable table);
    // No table on show; nothing changes when none was.
    void clear();

    // The table on show; nullptr when none.
    const MeasuredTable* table() const { return table_.get(); }
    const std::string& name() const { return name_; }

  private:
    void tell();

    std::shared_ptr<const MeasuredTable> table_;
    std::string name_;
    std::vector<MeasuredDataObserver*> observers_;
};

} // namespace quibrel
