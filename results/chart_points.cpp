#include "chart_points.h"

#include "results/chart_registry.h"

namespace quibrel {

std::array<ChartPoint, 10> chartPoints(const ResultRow& row) {
    std::array<ChartPoint, 10> points{};
    std::size_t next = 0;
    for (const ChartRow& chart : chartRows()) {
        for (const ChartLine& line : chart.shownLines()) {
            if (line.designedSeries != 0) {
                points.at(next++) = {line.designedSeries,
                                     chartX(chart.temperature, row.temperature),
                                     chartValue(row, line.quantity)};
            }
        }
    }
    return points;
}

} // namespace quibrel
