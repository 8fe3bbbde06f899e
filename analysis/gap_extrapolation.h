// The band gap an intrinsic slope measures: the gap's tangent at the middle of the fitted
// range, extrapolated linearly to 0 K. It exceeds Eg(0) because the gap shrinks with T.
#pragma once

#include "engine/material.h"

namespace quibrel {

// dEg/dT of the band-gap law at T [J/K]: -alpha T (T + 2 beta) / (T + beta)^2. T > 0.
double bandGapSlope(const MaterialConstants& material, double temperature);

// Eg(T) - T dEg/dT(T) [J]: where the tangent at T meets 0 K. T > 0.
double gapExtrapolatedToZero(const MaterialConstants& material, double temperature);

// Tm with 1/Tm = (1/from + 1/to) / 2 [K]: the middle of a range on a 1/T axis. Both > 0.
double middleOnInverseScale(double from, double to);

} // namespace quibrel
