#include "conduction.h"

#include <cmath>
#include <limits>

#include "engine/material.h"

namespace quibrel {

Conduction conductionOf(double electrons, double holes, double electronMobility,
                        double holeMobility, double hallFactor) {
    const double q = PhysicalConstants::charge;
    const double electronPart = electrons * electronMobility;
    const double holePart = holes * holeMobility;
    const double sum = electronPart + holePart;
    const double conductivity = q * sum;
    if (sum == 0.0) {
        // Spelled out: 0/0 would give the processor's NaN, which prints as "-nan".
        const double undefined = std::numeric_limits<double>::quiet_NaN();
        return {conductivity, 1.0 / conductivity, undefined, undefined, undefined};
    }
    const double hall = hallFactor * (holePart * holeMobility - electronPart * electronMobility) /
                        (q * (sum * sum));
    const double magnitude = std::fabs(hall);
    return {conductivity, 1.0 / conductivity, hall, 1.0 / (q * magnitude),
            magnitude * conductivity};
}

} // namespace quibrel
