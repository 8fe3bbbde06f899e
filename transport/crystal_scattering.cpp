#include "crystal_scattering.h"

#include <stdexcept>

#include "engine/built_in_crystals.h"

namespace quibrel {

CrystalScattering crystalScatteringFor(MaterialCode code) {
    // The designed crystals' transport columns, with their sources, are in their records.
    const CrystalRecord* crystal = designedCrystal(code);
    if (crystal == nullptr) {
        throw std::invalid_argument("unknown material code");
    }
    return scatteringOf(crystal->constants(ConstantSet::Designed).values);
}

} // namespace quibrel
