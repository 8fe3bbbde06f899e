#include "crystal_values.h"

namespace quibrel {

namespace {

// The model's free electron mass, the one the designed masses are multiples of.
constexpr double kElectronMass = 9.109e-31; // [kg]

double at(const CrystalValues& values, ConstantKey key) {
    return values[keyIndex(key)];
}

bool anySet(const ConstantOverrides& overrides, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        if (overrides[i]) {
            return true;
        }
    }
    return false;
}

} // namespace

CrystalValues withOverrides(CrystalValues values, const ConstantOverrides& overrides) {
    for (std::size_t i = 0; i < kConstantKeyCount; ++i) {
        if (overrides[i]) {
            values[i] = *overrides[i];
        }
    }
    return values;
}

bool overridesBand(const ConstantOverrides& overrides) {
    return anySet(overrides, 0, kBandConstantCount);
}

bool overridesTransport(const ConstantOverrides& overrides) {
    return anySet(overrides, kBandConstantCount, kConstantKeyCount);
}

MaterialConstants bandConstantsOf(const CrystalValues& values) {
    using K = ConstantKey;
    const double q = PhysicalConstants::charge;
    return {at(values, K::ElectronMass) * kElectronMass,
            at(values, K::HoleMass) * kElectronMass,
            at(values, K::GapAtZero) * q,
            at(values, K::VarshniAlpha) * q,
            at(values, K::VarshniBeta),
            at(values, K::ConductionValleys),
            at(values, K::ValenceValleys)};
}

MaterialConstants withBandOverrides(MaterialConstants constants,
                                    const ConstantOverrides& overrides) {
    using K = ConstantKey;
    CrystalValues values{};
    for (std::size_t i = 0; i < kBandConstantCount; ++i) {
        values[i] = overrides[i].value_or(0.0);
    }
    const MaterialConstants converted = bandConstantsOf(values);
    const auto set = [&overrides](K key) { return overrides[keyIndex(key)].has_value(); };
    if (set(K::ElectronMass)) {
        constants.electronMass = converted.electronMass;
    }
    if (set(K::HoleMass)) {
        constants.holeMass = converted.holeMass;
    }
    if (set(K::GapAtZero)) {
        constants.gapAtZero = converted.gapAtZero;
    }
    if (set(K::VarshniAlpha)) {
        constants.varshniAlpha = converted.varshniAlpha;
    }
    if (set(K::VarshniBeta)) {
        constants.varshniBeta = converted.varshniBeta;
    }
    if (set(K::ConductionValleys)) {
        constants.valleyCount = converted.valleyCount;
    }
    if (set(K::ValenceValleys)) {
        constants.valenceValleyCount = converted.valenceValleyCount;
    }
    return constants;
}

CrystalScattering scatteringOf(const CrystalValues& values) {
    using K = ConstantKey;
    return {at(values, K::Permittivity),
            {at(values, K::ElectronMobility300), at(values, K::ElectronExponent),
             at(values, K::ElectronConductivity), at(values, K::ElectronImpurityFit)},
            {at(values, K::HoleMobility300), at(values, K::HoleExponent),
             at(values, K::HoleConductivity), at(values, K::HoleImpurityFit)}};
}

} // namespace quibrel
