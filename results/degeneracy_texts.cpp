#include "degeneracy_texts.h"

#include "files/number_format.h"

namespace quibrel {

namespace {

// "300 K" for one temperature, "250～700 K" for a span; several spans joined as a list,
// "26～183 K、794～1000 K", so the temperatures between them are not claimed.
std::string temperaturesText(const TemperatureSpans& spans, const TextCatalogue& texts) {
    std::string text;
    for (const TemperatureSpan& span : spans.spans()) {
        if (!text.empty()) {
            text += texts.text(QT_TRANSLATE_NOOP("quibrel", "、"));
        }
        text += FormatGeneral(span.first);
        if (span.last != span.first) {
            text += texts.text(QT_TRANSLATE_NOOP("quibrel", "～"));
            text += FormatGeneral(span.last);
        }
        text += " K";
    }
    return text;
}

// The band's two sentences, each with its temperatures as %1.
struct BandSentences {
    const char* degenerate;
    const char* atEdge;
};

void appendBand(std::string& text, const BandDegeneracy& band, const BandSentences& sentences,
                const TextCatalogue& texts) {
    if (!band.degenerate.found()) {
        return;
    }
    text +=
        filledText(texts.text(sentences.degenerate), {temperaturesText(band.degenerate, texts)});
    if (band.atEdge.found()) {
        text += filledText(texts.text(sentences.atEdge), {temperaturesText(band.atEdge, texts)});
    }
}

} // namespace

std::string degeneracyWarningText(const DegeneracyReport& report, std::string_view remedy,
                                  const TextCatalogue& texts) {
    if (!report.any()) {
        return {};
    }
    std::string text = texts.text(QT_TRANSLATE_NOOP("quibrel", "縮退の警告："));
    appendBand(
        text, report.conduction,
        {QT_TRANSLATE_NOOP("quibrel", "伝導帯では %1 でフェルミ準位がバンド端から 3kT "
                                      "以内にあり、ボルツマン統計による電子濃度は過大です。"),
         QT_TRANSLATE_NOOP("quibrel", "%1 ではフェルミ準位が伝導帯端に張り付いており（中性"
                                      "条件の解がバンドギャップの外にあります）、その結果は"
                                      "意味を持ちません。")},
        texts);
    appendBand(
        text, report.valence,
        {QT_TRANSLATE_NOOP("quibrel", "価電子帯では %1 でフェルミ準位がバンド端から 3kT "
                                      "以内にあり、ボルツマン統計による正孔濃度は過大です。"),
         QT_TRANSLATE_NOOP("quibrel", "%1 ではフェルミ準位が価電子帯端に張り付いており（中"
                                      "性条件の解がバンドギャップの外にあります）、その結果"
                                      "は意味を持ちません。")},
        texts);
    text += remedy;
    return text;
}

} // namespace quibrel
