#include "units.h"

#include "extended_product.h"
#include "material.h"

namespace quibrel {

double meVToJoule(double meV) {
    return meV * PhysicalConstants::charge * 0.001;
}

double perCm3ToPerM3(double perCm3) {
    return perCm3 * 1000000.0;
}

double jouleToEv(double joule) {
    // 1 / 1.602e-19 to a 64-bit significand; the product is formed in that precision too.
    // 6242197253433208572.5 = 12484394506866417145 * 2^-1, exactly.
    return productThrough64Bits(joule, 12484394506866417145u, -1);
}

double perM3ToPerCm3(double perM3) {
    return perM3 * 1e-6;
}

} // namespace quibrel
