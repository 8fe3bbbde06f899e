#include "analysis/gap_extrapolation.h"

#include "engine/carrier_statistics.h"

namespace quibrel {

double bandGapSlope(const MaterialConstants& material, double temperature) {
    const double sum = temperature + material.varshniBeta;
    return -material.varshniAlpha * temperature * (temperature + 2.0 * material.varshniBeta) /
           (sum * sum);
}

double gapExtrapolatedToZero(const MaterialConstants& material, double temperature) {
    return bandGap(material, temperature) - temperature * bandGapSlope(material, temperature);
}

double middleOnInverseScale(double from, double to) {
    return 1.0 / ((1.0 / from + 1.0 / to) / 2.0);
}

} // namespace quibrel
