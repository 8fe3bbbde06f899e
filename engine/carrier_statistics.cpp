#include "carrier_statistics.h"

#include <cmath>

namespace quibrel {

double bandGapJ(const MaterialConstants& material, double temperature) {
    return material.gapAtZero - (((material.varshniAlpha * temperature) * temperature) /
                                 (temperature + material.varshniBeta));
}

double bandDensity(double effectiveMass, double valleyCount, double temperature) {
    using C = PhysicalConstants;
    const double t =
        C::twoPi * effectiveMass * C::boltzmann * temperature / (C::planck * C::planck);
    return std::sqrt(t) * (2.0 * valleyCount) * t;
}

TemperaturePoint temperaturePoint(const MaterialConstants& material, const DopantSet& dopants,
                                  double temperature) {
    const double gap = bandGapJ(material, temperature);
    return {temperature,
            PhysicalConstants::boltzmann * temperature,
            gap,
            bandDensity(material.electronMass, material.valleyCount, temperature),
            bandDensity(material.holeMass, material.valenceValleyCount, temperature),
            {gap - dopants.deltaEd[0], gap - dopants.deltaEd[1]},
            {dopants.deltaEa[0] - PhysicalConstants::valenceEdge,
             dopants.deltaEa[1] - PhysicalConstants::valenceEdge}};
}

} // namespace quibrel
