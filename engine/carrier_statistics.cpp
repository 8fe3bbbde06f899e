#include "carrier_statistics.h"

#include <cmath>

namespace quibrel {

double bandGap(const MaterialConstants& material, double temperature) {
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
    const double gap = bandGap(material, temperature);
    return {temperature,
            PhysicalConstants::boltzmann * temperature,
            gap,
            bandDensity(material.electronMass, material.valleyCount, temperature),
            bandDensity(material.holeMass, material.valleyCount, temperature),
            {gap - dopants.deltaEd[0], gap - dopants.deltaEd[1]},
            {dopants.deltaEa[0] - PhysicalConstants::valenceEdge,
             dopants.deltaEa[1] - PhysicalConstants::valenceEdge}};
}

double electronDensity(const TemperaturePoint& point, double fermiLevel, OverflowTally& tally) {
    return limitedExp((-1.0 * (point.bandGap - fermiLevel)) / point.kT, tally) *
           point.conductionDensity;
}

double holeDensity(const TemperaturePoint& point, double fermiLevel, OverflowTally& tally) {
    return limitedExp((-1.0 * (fermiLevel - PhysicalConstants::valenceEdge)) / point.kT, tally) *
           point.valenceDensity;
}

double ionisedDonorDensity(double density, double level, double fermiLevel, double kT,
                           OverflowTally& tally) {
    return (1.0 / (limitedExp((fermiLevel - level) / kT, tally) * 2.0 + 1.0)) * density;
}

double ionisedAcceptorDensity(double density, double level, double fermiLevel, double kT,
                              OverflowTally& tally) {
    return (1.0 / (limitedExp((level - fermiLevel) / kT, tally) * 4.0 + 1.0)) * density;
}

double negativeCharge(const TemperaturePoint& point, const DopantSet& dopants, double fermiLevel,
                      OverflowTally& tally) {
    const double n = electronDensity(point, fermiLevel, tally);
    const double na1 =
        ionisedAcceptorDensity(dopants.na[0], point.acceptorLevel[0], fermiLevel, point.kT, tally);
    const double na2 =
        ionisedAcceptorDensity(dopants.na[1], point.acceptorLevel[1], fermiLevel, point.kT, tally);
    return n + na1 + na2;
}

double positiveCharge(const TemperaturePoint& point, const DopantSet& dopants, double fermiLevel,
                      OverflowTally& tally) {
    const double p = holeDensity(point, fermiLevel, tally);
    const double nd1 =
        ionisedDonorDensity(dopants.nd[0], point.donorLevel[0], fermiLevel, point.kT, tally);
    const double nd2 =
        ionisedDonorDensity(dopants.nd[1], point.donorLevel[1], fermiLevel, point.kT, tally);
    return p + nd1 + nd2;
}

} // namespace quibrel
