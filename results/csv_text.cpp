#include "csv_text.h"

#include "files/number_format.h"

namespace quibrel {

std::string csvHeaderLine() {
    return "T_K,Eg_eV,EF_eV,n_cm3,p_cm3";
}

std::string csvLineText(const ResultRow& row) {
    std::string line;
    for (const double value :
         {row.temperature, row.bandGapEv, row.fermiLevelEv, row.electrons, row.holes}) {
        if (!line.empty()) {
            line += ',';
        }
        appendShortest(line, value, ExponentStyle::Signed);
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
