// The live panel's sliders as numbers: where a slider stands, what the edit beside it then
// reads, and back. The texts are the general number form the edits take from a loaded file,
// so moving a slider writes what a user could have typed, and Run reads back the same value.
#pragma once

#include <string>
#include <string_view>

namespace quibrel::ui {

// Densities [cm^-3] on a logarithmic scale from 1e10 to 1e21: kDensityStepsPerDecade steps a
// decade, each a two-digit value (1E15, 1.1E15, 1.3E15 ... 8.9E15, 1E16).
inline constexpr int kDensityStepsPerDecade = 20;
inline constexpr int kDensityLowestDecade = 10;
inline constexpr int kDensityHighestDecade = 21;
inline constexpr int kDensityPositions =
    (kDensityHighestDecade - kDensityLowestDecade) * kDensityStepsPerDecade + 1;

// The density at slider `position` (0 to kDensityPositions - 1; outside, the nearer end) as
// the edit shows it: "1E10", "1.1E10" ... "1E21".
std::string densityText(int position);
// The position nearest `text`'s density on the logarithmic scale; a text that is no number
// or no positive density gives the lowest position, one beyond the range the nearer end.
int densityPosition(std::string_view text);

// Levels [meV] on a linear scale from 0 to the gap, one step a meV: the position is the level.
// The edit shows it as a whole number of meV ("0", "39", "1120").
std::string levelText(int position);
// The position of `text`'s level, rounded to the nearest meV and kept within 0 to
// `highest`; a text that is no number gives 0.
int levelPosition(std::string_view text, int highest);
// The highest level position for a gap of `gapEv` [eV]: the gap in whole meV, rounded down.
int highestLevelPosition(double gapEv);

} // namespace quibrel::ui
