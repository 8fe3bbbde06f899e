#include "results/run_label.h"

#include <array>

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

struct DopantRow {
    const char* density;
    const char* level;
    double perCm3;
    double meV;
};

} // namespace

std::string runLabel(const RunParameters& p, Statistics statistics) {
    const std::array<DopantRow, 4> rows{{{"ND1", "⊿ED1", p.nd1, p.dEd1},
                                         {"ND2", "⊿ED2", p.nd2, p.dEd2},
                                         {"NA1", "⊿EA1", p.na1, p.dEa1},
                                         {"NA2", "⊿EA2", p.na2, p.dEa2}}};
    std::string label = crystalName(p.material);
    for (const DopantRow& row : rows) {
        // A row that is off holds 0 and adds nothing to the charge balance.
        if (row.perCm3 == 0) {
            continue;
        }
        label += ' ';
        label += row.density;
        label += '=';
        appendGeneral(label, row.perCm3);
        label += ' ';
        label += row.level;
        label += '=';
        appendGeneral(label, row.meV);
    }
    if (statistics == Statistics::FermiDirac) {
        label += " FD";
    }
    return label;
}

} // namespace quibrel
