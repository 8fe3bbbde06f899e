#include "conduction.h"

#include <cmath>

#include "engine/material.h"

namespace quibrel {

Conduction conductionOf(double electrons, double holes, double electronMobility,
                        double holeMobility, double hallFactor) {
    const double q = PhysicalConstants::charge;
    const double electronPart = electrons * electronMobility;
    const double holePart = holes * holeMobility;
    const double sum = electronPart + holePart;
    const double conductivity = q * sum;
    const double hall = hallFactor * (holePart * holeMobility - electronPart * electronMobility) /
                        (q * (sum * sum));
    const double magnitude = std::fabs(hall);
    return {conductivity, 1.0 / conductivity, hall, 1.0 / (q * magnitude),
            magnitude * conductivity};
}

} // namespace quibrel
