#include "ui/main_window/chart_view_switches.h"

namespace quibrel::ui {

std::vector<std::string_view> carrierChartsSeen(bool merged, bool inverseTemperature) {
    if (merged) {
        return {inverseTemperature ? "Chart7" : "Chart8", "Label43", "Label44"};
    }
    if (inverseTemperature) {
        return {"Chart5", "Chart6"};
    }
    return {"Chart1", "Chart4"};
}

std::string_view fermiChartSeen(bool inverseTemperature) {
    return inverseTemperature ? "Chart2" : "Chart3";
}

} // namespace quibrel::ui
