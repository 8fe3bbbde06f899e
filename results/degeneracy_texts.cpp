#include "degeneracy_texts.h"

#include "files/number_format.h"

namespace quibrel {

namespace {

// "300 K" for one temperature, "250～700 K" for a span; several spans joined as a list,
// "26～183 K、794～1000 K", so the temperatures between them are not claimed.
std::string temperaturesText(const TemperatureSpans& spans) {
    std::string text;
    for (const TemperatureSpan& span : spans.spans()) {
        if (!text.empty()) {
            text += "、";
        }
        text += FormatGeneral(span.first);
        if (span.last != span.first) {
            text += "～";
            text += FormatGeneral(span.last);
        }
        text += " K";
    }
    return text;
}

struct BandWords {
    std::string_view band;     // 伝導帯
    std::string_view edge;     // 伝導帯端
    std::string_view carriers; // 電子濃度
};

void appendBand(std::string& text, const BandDegeneracy& band, const BandWords& words) {
    if (!band.degenerate.found()) {
        return;
    }
    text += words.band;
    text += "では ";
    text += temperaturesText(band.degenerate);
    text += " でフェルミ準位がバンド端から 3kT 以内にあり、ボルツマン統計による";
    text += words.carriers;
    text += "は過大です。";
    if (band.atEdge.found()) {
        text += temperaturesText(band.atEdge);
        text += " ではフェルミ準位が";
        text += words.edge;
        text += "に張り付いており（中性条件の解がバンドギャップの外にあります）、その結果は意味を"
                "持ちません。";
    }
}

} // namespace

std::string degeneracyWarningText(const DegeneracyReport& report, std::string_view remedy) {
    if (!report.any()) {
        return {};
    }
    std::string text = "縮退の警告：";
    appendBand(text, report.conduction, {"伝導帯", "伝導帯端", "電子濃度"});
    appendBand(text, report.valence, {"価電子帯", "価電子帯端", "正孔濃度"});
    text += remedy;
    return text;
}

} // namespace quibrel
