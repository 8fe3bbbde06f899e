#include "log_text.h"

#include "files/number_format.h"
#include "results/statistics_texts.h"

namespace quibrel {

std::string logHeaderText(const TextCatalogue& texts) {
    return texts.text(QT_TRANSLATE_NOOP("quibrel",
                                        " 温度T[K]   バンドギャップEg[eV]  フェルミ準位EF[eV]  "
                                        "電子濃度n(T)[cm^-3]  正孔濃度p(T)[cm^-3]"));
}

std::string logHeaderText(Statistics statistics, const TextCatalogue& texts) {
    std::string header = logHeaderText(texts);
    if (statistics == Statistics::FermiDirac) {
        header += "  ";
        header += texts.text(kFermiDiracLogMark.data());
    }
    return header;
}

std::string logLineText(const ResultRow& row) {
    std::string line;
    line.reserve(128); // the longest line is about 110 bytes: one allocation per line
    line += "  ";
    appendFixed(line, row.temperature, 3);
    line += "     ";
    appendFixed(line, row.bandGapEv, 8);
    line += "               ";
    appendFixed(line, row.fermiLevelEv, 8);
    line += "             ";
    appendGeneral(line, row.electrons);
    line += "       ";
    appendGeneral(line, row.holes);
    return line;
}

std::array<std::string, 5> gridHeaderTexts(const TextCatalogue& texts) {
    return {texts.text(QT_TRANSLATE_NOOP("quibrel", "温度T [K]")),
            texts.text(QT_TRANSLATE_NOOP("quibrel", "エネルギーギャップEg [eV]")),
            texts.text(QT_TRANSLATE_NOOP("quibrel", "フェルミ準位EF [eV]")),
            texts.text(QT_TRANSLATE_NOOP("quibrel", "電子濃度n(T) [cm^-3]")),
            texts.text(QT_TRANSLATE_NOOP("quibrel", "正孔濃度p(T) [cm^-3]"))};
}

std::array<std::string, 5> gridCellTexts(const ResultRow& row) {
    return {FormatFixed(row.temperature, 3), FormatFixed(row.bandGapEv, 8),
            FormatFixed(row.fermiLevelEv, 8), FormatGeneral(row.electrons),
            FormatGeneral(row.holes)};
}

} // namespace quibrel
