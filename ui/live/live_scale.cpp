#include "ui/live/live_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "files/errors.h"
#include "files/number_format.h"

namespace quibrel::ui {

namespace {

// 10^(k/20) to two significant digits, as tenths: the steps of one decade.
constexpr std::array<int, kDensityStepsPerDecade> kMantissaTenths{
    10, 11, 13, 14, 16, 18, 20, 22, 25, 28, 32, 35, 40, 45, 50, 56, 63, 71, 79, 89};

std::optional<double> parsed(std::string_view text) {
    try {
        return ParseNumber(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

} // namespace

std::string densityText(int position) {
    const int at = std::clamp(position, 0, kDensityPositions - 1);
    const int decade = kDensityLowestDecade + at / kDensityStepsPerDecade;
    const int tenths = kMantissaTenths[static_cast<std::size_t>(at % kDensityStepsPerDecade)];
    // Read as a user's text would be, so the value is the one Run parses from the edit.
    return FormatGeneral(ParseNumber(std::to_string(tenths) + "e" + std::to_string(decade - 1)));
}

int densityPosition(std::string_view text) {
    const std::optional<double> value = parsed(text);
    if (!value || !(*value > 0.0)) {
        return 0;
    }
    const double decades = std::log10(*value);
    if (decades <= kDensityLowestDecade) {
        return 0;
    }
    if (decades >= kDensityHighestDecade) {
        return kDensityPositions - 1;
    }
    const int decade = static_cast<int>(std::floor(decades));
    const double tenths = *value / std::pow(10.0, decade - 1);
    // The step whose two-digit value lies nearest, measured on the logarithmic scale.
    int best = 0;
    double bestDistance = INFINITY;
    for (int k = 0; k <= kDensityStepsPerDecade; ++k) {
        const double step =
            k < kDensityStepsPerDecade ? kMantissaTenths[static_cast<std::size_t>(k)] : 100.0;
        const double distance = std::fabs(std::log10(tenths / step));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return std::min((decade - kDensityLowestDecade) * kDensityStepsPerDecade + best,
                    kDensityPositions - 1);
}

std::string levelText(int position) {
    return FormatGeneral(static_cast<double>(std::max(position, 0)));
}

int levelPosition(std::string_view text, int highest) {
    const std::optional<double> value = parsed(text);
    if (!value || !std::isfinite(*value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::round(*value), 0.0, static_cast<double>(highest)));
}

int highestLevelPosition(double gapEv) {
    return gapEv > 0.0 ? static_cast<int>(std::floor(gapEv * 1000.0)) : 0;
}

} // namespace quibrel::ui
