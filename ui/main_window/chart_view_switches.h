// Which result charts the view switches leave on show, as data a test can read without any
// widget. The switches only change visibility: every chart holds the whole of the last run.
#pragma once

#include <string_view>
#include <vector>

namespace quibrel::ui {

// The charts of the carrier sheet on show for the merge switch (CheckBox8) and the 1000/T
// switch (CheckBox7), by design name; the merged chart comes with its legend labels.
std::vector<std::string_view> carrierChartsSeen(bool merged, bool inverseTemperature);

// The Fermi-level chart on show: "Chart2" against 1000/T, "Chart3" against T.
std::string_view fermiChartSeen(bool inverseTemperature);

} // namespace quibrel::ui
