#include "csv_text.h"

#include <array>
#include <charconv>

namespace quibrel {

std::string csvHeaderLine() {
    return "T_K,Eg_eV,EF_eV,n_cm3,p_cm3";
}

std::string csvLineText(const ResultRow& row) {
    std::string line;
    for (const double value :
         {row.temperature, row.bandGap, row.fermiLevel, row.electrons, row.holes}) {
        std::array<char, 32> text{};
        const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
        if (!line.empty()) {
            line += ',';
        }
        line.append(text.data(), result.ptr);
    }
    return line;
}

std::string csvText(std::span<const ResultRow> rows) {
    std::string text = csvHeaderLine() + '\n';
    for (const ResultRow& row : rows) {
        text += csvLineText(row);
        text += '\n';
    }
    return text;
}

} // namespace quibrel
