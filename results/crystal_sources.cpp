#include "results/crystal_sources.h"

#include "engine/built_in_crystals.h"
#include "files/text_catalogue.h"

namespace quibrel {

std::string_view constantSourceText(std::string_view source) {
    if (source == kAsDesignedSource) {
        return QT_TRANSLATE_NOOP("quibrel", "設計値 (as designed)");
    }
    return source;
}

std::string_view crystalSource(std::string_view crystal, ConstantSet set, ConstantKey key) {
    const CrystalRecord* record = findBuiltInCrystal(crystal);
    if (record == nullptr) {
        return {};
    }
    return constantSourceText(record->constants(set).sources[keyIndex(key)]);
}

} // namespace quibrel
