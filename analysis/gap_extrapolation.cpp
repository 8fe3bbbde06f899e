#include "analysis/gap_extrapolation.h"

#include <vector>

#include "analysis/least_squares.h"

namespace quibrel {

std::optional<double> extrapolatedGapEv(std::span<const ResultRow> rows) {
    std::vector<double> inverseT;
    std::vector<double> gapOverT;
    inverseT.reserve(rows.size());
    gapOverT.reserve(rows.size());
    for (const ResultRow& row : rows) {
        inverseT.push_back(1.0 / row.temperature);
        gapOverT.push_back(row.bandGapEv / row.temperature);
    }
    const std::optional<StraightLine> line = fitStraightLine(inverseT, gapOverT);
    if (!line) {
        return std::nullopt;
    }
    return line->slope;
}

} // namespace quibrel
