#include "material_resolution.h"

#include "built_in_crystals.h"

namespace quibrel {

namespace {

bool namesDesignedCrystal(const MaterialChoice& choice) {
    return choice.crystal.empty();
}

} // namespace

std::optional<CrystalValues> crystalValuesOf(MaterialCode code, const MaterialChoice& choice) {
    const CrystalRecord* base = nullptr;
    ConstantSet set = choice.set;
    if (namesDesignedCrystal(choice)) {
        base = designedCrystal(code);
        if (base == nullptr) {
            return std::nullopt;
        }
    } else {
        base = findBuiltInCrystal(choice.crystal);
        if (base == nullptr) {
            base = designedCrystal(kSilicon);
            set = ConstantSet::Literature;
        }
    }
    return withOverrides(base->constants(set).values, choice.overrides);
}

std::optional<MaterialConstants> materialConstantsOf(MaterialCode code,
                                                     const MaterialChoice& choice) {
    // A designed crystal called by its name computes exactly as when chosen by its code.
    if (const CrystalRecord* named = findBuiltInCrystal(choice.crystal);
        named != nullptr && named->code != 0) {
        MaterialChoice byCode = choice;
        byCode.crystal.clear();
        return materialConstantsOf(named->code, byCode);
    }
    if (namesDesignedCrystal(choice) && choice.set == ConstantSet::Designed) {
        if (!isKnownMaterial(code)) {
            return std::nullopt;
        }
        return withBandOverrides(materialConstantsFor(code), choice.overrides);
    }
    const std::optional<CrystalValues> values = crystalValuesOf(code, choice);
    if (!values) {
        return std::nullopt;
    }
    return bandConstantsOf(*values);
}

std::optional<CrystalScattering> chosenScattering(MaterialCode code, const MaterialChoice& choice) {
    if (namesDesignedCrystal(choice) && !overridesTransport(choice.overrides)) {
        return std::nullopt;
    }
    const std::optional<CrystalValues> values = crystalValuesOf(code, choice);
    if (!values) {
        return std::nullopt;
    }
    return scatteringOf(*values);
}

} // namespace quibrel
