#include "matthiessen.h"

namespace quibrel {

double matthiessenSum(std::span<const double> mobilities) {
    if (mobilities.size() == 1) {
        // 1/(1/mu) may round away from mu: the curve of a mechanism alone keeps its bits.
        return mobilities.front();
    }
    // 0 + 1/mu_1 is 1/mu_1 exactly, so the sum has the bits of 1/mu_1 + 1/mu_2 + ... written out.
    double rate = 0.0;
    for (const double mobility : mobilities) {
        rate += 1.0 / mobility;
    }
    return 1.0 / rate;
}

} // namespace quibrel
