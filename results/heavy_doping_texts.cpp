#include "results/heavy_doping_texts.h"

#include <string_view>

#include "files/number_format.h"

namespace quibrel {

namespace {

std::string_view crystalName(MaterialCode host) {
    switch (host) {
    case kGermanium:
        return "Ge";
    case kGalliumArsenide:
        return "GaAs";
    default:
        return "Si";
    }
}

// "ドナー密度 1E20 cm^-3 は Si のドナーのモット密度（約 3.7E18 cm^-3）"
std::string kindClause(std::string_view kind, double density, double mott, MaterialCode host) {
    std::string text(kind);
    text += "密度 ";
    text += FormatGeneral(density);
    text += " cm^-3 は ";
    text += crystalName(host);
    text += " の";
    text += kind;
    text += "のモット密度（約 ";
    text += FormatGeneral(mott);
    text += " cm^-3）";
    return text;
}

} // namespace

std::string heavyDopingWarningText(const HeavyDoping& doping) {
    if (!doping.any()) {
        return {};
    }
    std::string text = "高濃度ドープの注意：";
    if (doping.donorsAbove) {
        text += kindClause("ドナー", doping.donors, doping.mott.donors, doping.host);
    }
    if (doping.donorsAbove && doping.acceptorsAbove) {
        text += "を、";
    }
    if (doping.acceptorsAbove) {
        text += kindClause("アクセプタ", doping.acceptors, doping.mott.acceptors, doping.host);
    }
    text += "を超えています。この密度では不純物準位どうしが重なって不純物帯となり、実際の結晶は"
            "金属的になります（金属・絶縁体転移）。このモデルは孤立した不純物準位だけを考えて"
            "おり、不純物帯、バンドギャップの縮小、金属・絶縁体転移を含みません。フェルミ・ディラ"
            "ック統計が正すのは縮退したキャリアの統計だけで、どちらの統計でも、イオン化した不純物"
            "の密度やフリーズアウトは実際の結晶とは異なります。";
    return text;
}

} // namespace quibrel
