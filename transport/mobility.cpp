#include "mobility.h"

#include <cstddef>
#include <span>

#include "transport/matthiessen.h"

namespace quibrel {

MobilityParts carrierMobility(const CarrierScattering& carrier, double relativePermittivity,
                              double temperature, const ImpurityState& impurities) {
    const ScatteringConditions conditions{carrier, relativePermittivity, temperature, impurities};
    MobilityParts parts{};
    for (std::size_t i = 0; i < kMechanismCount; ++i) {
        parts.mechanisms[i] = kScatteringMechanisms[i].mobility(conditions);
    }
    for (std::size_t s = 0; s < kScattererCount; ++s) {
        std::array<double, kMechanismCount> own{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < kMechanismCount; ++i) {
            if (indexOf(kScatteringMechanisms[i].scatterer) == s) {
                own[count++] = parts.mechanisms[i];
            }
        }
        parts.scatterers[s] = matthiessenSum(std::span<const double>(own.data(), count));
    }
    parts.total = matthiessenSum(parts.mechanisms);
    return parts;
}

} // namespace quibrel
