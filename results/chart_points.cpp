#include "chart_points.h"

namespace quibrel {

std::array<ChartPoint, 10> chartPoints(const ResultRow& row) {
    const double t = row.temperature;
    const double inverse = 1000.0 / t;
    return {{{1, t, row.electrons},
             {4, t, row.holes},
             {5, inverse, row.electrons},
             {6, inverse, row.holes},
             {7, inverse, row.electrons},
             {8, inverse, row.holes},
             {9, t, row.electrons},
             {10, t, row.holes},
             {2, inverse, row.fermiLevelEv},
             {3, t, row.fermiLevelEv}}};
}

} // namespace quibrel
