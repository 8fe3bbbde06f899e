#include "crystal_scattering.h"

#include <stdexcept>

#include "engine/crystal_table.h"

namespace quibrel {

CrystalScattering crystalScatteringFor(MaterialCode code) {
    // The designed crystals' transport columns, with their sources, are in the crystal table.
    const BuiltInCrystal* crystal = designedCrystal(code, ConstantSet::Designed);
    if (crystal == nullptr) {
        throw std::invalid_argument("unknown material code");
    }
    return scatteringOf(crystal->values);
}

} // namespace quibrel
