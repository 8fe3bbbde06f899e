// Conversions between the user's units (meV, eV, cm^-3) and the model's SI units.
#pragma once

namespace quibrel {

// meV -> J: x * 1.602e-19, then * 0.001, in that order.
double meVToJoule(double meV);

// cm^-3 -> m^-3: x * 1e6. May overflow to +inf above about 1.8e302.
double perCm3ToPerM3(double perCm3);

// J -> eV: multiplies by 1/1.602e-19 carried in extended precision, then rounds to double,
// so the printed eV values keep their last digit.
double jouleToEv(double joule);

// m^-3 -> cm^-3: x * 1e-6.
double perM3ToPerCm3(double perM3);

} // namespace quibrel
