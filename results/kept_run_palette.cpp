#include "results/kept_run_palette.h"

#include <cstdio>
#include <stdexcept>

namespace quibrel {

const KeptRunLook& keptRunLook(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= kKeptRunLooks.size()) {
        throw std::out_of_range("no kept-run look for slot " + std::to_string(slot));
    }
    return kKeptRunLooks[static_cast<std::size_t>(slot)];
}

std::string cssColour(const KeptRunLook& look) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06x", static_cast<unsigned>(look.rgb & 0xFFFFFFu));
    return std::string(text.data(), 7);
}

} // namespace quibrel
