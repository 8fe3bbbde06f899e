// The looks of runs kept for comparison, one per shelf slot: a colour and a dash, the same on
// every chart of the window and on the page. Muted beside the designed red, navy and dark
// green, and apart from one another on the charts' pink, blue, magenta and yellow backgrounds;
// each with its own dash, so that the runs stay apart in a black-and-white print too. Grey
// comes last: the fitted lines are near-black dashes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quibrel {

struct KeptRunLook {
    std::uint32_t rgb; // 0xRRGGBB
    // Dash and gap lengths in line widths, alternating, starting with a dash.
    std::array<double, 6> dashes;
    std::size_t dashCount;

    std::span<const double> dash() const { return {dashes.data(), dashCount}; }
};

inline constexpr std::array<KeptRunLook, 5> kKeptRunLooks{{
    {0x006E6E, {6, 3}, 2},
    {0x965500, {3, 2}, 2},
    {0x6E3296, {9, 3, 2, 3}, 4},
    {0x326E1E, {14, 4}, 2},
    {0x505050, {6, 3, 2, 3, 2, 3}, 6},
}};

// The look of shelf slot `slot` (0 to 4); throws std::out_of_range for any other.
const KeptRunLook& keptRunLook(int slot);

// "#rrggbb" of `look`, as a page's style takes a colour.
std::string cssColour(const KeptRunLook& look);

} // namespace quibrel
