#include "measured_data.h"

namespace quibrel {

void MeasuredData::watch(MeasuredDataObserver& observer) {
    observers_.push_back(&observer);
}

void MeasuredData::show(std::string name, MeasuredTable table) {
    table_ = std::make_shared<const MeasuredTable>(std::move(table));
    name_ = std::move(name);
    tell();
}

void MeasuredData::clear() {
    if (!table_) {
        return;
    }
    table_.reset();
    name_.clear();
    tell();
}

void MeasuredData::tell() {
    for (MeasuredDataObserver* observer : observers_) {
        observer->measuredDataChanged(*this);
    }
}

} // namespace quibrel
