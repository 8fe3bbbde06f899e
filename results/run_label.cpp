#include "results/run_label.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "files/number_format.h"

namespace quibrel {

namespace {

std::string crystalName(MaterialCode code) {
    switch (code) {
    case kSilicon:
        return "Si";
    case kGermanium:
        return "Ge";
    case kGalliumArsenide:
        return "GaAs";
    default:
        return std::to_string(code);
    }
}

// A density in a legend: "2.5E14" rather than the general form's "250000000000000", to four
// significant digits, which tells kept runs apart without crowding the legend.
void appendBriefDensity(std::string& text, double perCm3) {
    std::array<char, 32> digits{};
    const int length = std::snprintf(digits.data(), digits.size(), "%.4G", perCm3);
    const std::string_view formed(digits.data(), static_cast<std::size_t>(std::max(length, 0)));
    const std::size_t e = formed.find('E');
    if (e == std::string_view::npos) {
        text += formed;
        return;
    }
    text += formed.substr(0, e + 1);
    std::size_t exponent = e + 1;
    if (formed[exponent] == '-') {
        text += '-';
    }
    exponent = formed.find_first_not_of("+-0", exponent);
    text += exponent == std::string_view::npos ? "0" : formed.substr(exponent);
}

struct DopantRow {
    const char* density;
    const char* level;
    double perCm3;
    double meV;
};

} // namespace

std::string runLabel(const RunSettings& settings, const TextCatalogue& texts) {
    const RunParameters& p = settings.parameters;
    const std::array<DopantRow, 4> rows{{{"ND1", "⊿ED1", p.nd1, p.dEd1},
                                         {"ND2", "⊿ED2", p.nd2, p.dEd2},
                                         {"NA1", "⊿EA1", p.na1, p.dEa1},
                                         {"NA2", "⊿EA2", p.na2, p.dEa2}}};
    // A crystal named beyond the designed three goes by its name; literature constants say so.
    const MaterialChoice& choice = settings.model.choice;
    std::string label = choice.crystal.empty() ? crystalName(p.material) : choice.crystal;
    if (choice.crystal.empty() && choice.set == ConstantSet::Literature) {
        label = filledText(texts.text(QT_TRANSLATE_NOOP("quibrel", "%1 文献値")), {label});
    }
    for (const DopantRow& row : rows) {
        // A row that is off holds 0 and adds nothing to the charge balance.
        if (row.perCm3 == 0) {
            continue;
        }
        label += ' ';
        label += row.density;
        label += '=';
        appendBriefDensity(label, row.perCm3);
        label += ' ';
        label += row.level;
        label += '=';
        appendGeneral(label, row.meV);
    }
    if (settings.model.statistics == Statistics::FermiDirac) {
        label += " FD";
    }
    return label;
}

} // namespace quibrel
