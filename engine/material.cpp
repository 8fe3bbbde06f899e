#include "material.h"

#include <stdexcept>

namespace quibrel {

MaterialConstants materialConstantsFor(MaterialCode code) {
    // The finished SI values (masses as multiples of 9.109e-31 kg, energies as multiples of
    // 1.602e-19 J), held as written rather than recomputed so no rounding creeps in.
    switch (code) {
    case kSilicon:
        return {3.00597e-31, 5.00995e-31, 1.87434e-19, 7.57746e-23, 636.0, 6.0, 6.0};
    case kGermanium:
        return {2.00398e-31, 2.7327e-31, 1.190286e-19, 7.647948e-23, 235.0, 4.0, 4.0};
    case kGalliumArsenide:
        return {6.3763e-32, 4.28123e-31, 2.433438e-19, 8.65881e-23, 204.0, 1.0, 1.0};
    default:
        throw std::invalid_argument("unknown material code");
    }
}

} // namespace quibrel
