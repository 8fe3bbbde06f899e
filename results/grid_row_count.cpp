#include "grid_row_count.h"

#include <cmath>
#include <limits>

namespace quibrel {

int gridRowCount(double tStart, double tEnd, double tStep) {
    const long double rows = (static_cast<long double>(tEnd) - static_cast<long double>(tStart)) /
                                 static_cast<long double>(tStep) +
                             2.0L;
    if (std::isnan(rows)) {
        return 0;
    }
    if (rows >= static_cast<long double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rows <= static_cast<long double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rows);
}

} // namespace quibrel
