#include "results/analysis_texts.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/portable_math.h"
#include "files/number_format.h"

namespace quibrel {

namespace {

// A printf form of one double.
std::string printed(const char* form, double value) {
    char text[64];
    std::snprintf(text, sizeof text, form, value);
    return text;
}

// A temperature to a tenth of a kelvin, the step's finest, without a trailing ".0".
std::string kelvin(double t) {
    std::string text = printed("%.1f", t);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) {
        text.resize(text.size() - 2);
    }
    return text;
}

// Dopant levels in meV, gaps in eV.
std::string energy(double ev, bool gap) {
    return gap ? printed("%.4f eV", ev) : printed("%.2f meV", ev * 1000.0);
}

// A threshold's factor as the program's number form writes it: "0.9", "10".
std::string factor(double value) {
    return FormatGeneral(value);
}

// A power of ten as the input panel writes a density: "1E4".
std::string powerOfTen(double value) {
    return "1E" + std::to_string(static_cast<int>(std::lround(math::log10(value))));
}

// A density as short as it reads back, "1E15", "9.9E14", "0".
std::string density(double perCm3) {
    std::string text = FormatShortest(perCm3, ExponentStyle::Bare);
    for (char& c : text) {
        c = c == 'e' ? 'E' : c;
    }
    return text;
}

// The input a fit estimates and how far the estimate lies from it; "―" for none.
struct FitInput {
    std::string value = "―";
    std::string difference = "―";
};

FitInput fitInput(const ActivationFit& fit) {
    FitInput input;
    if (fit.inputEv && *fit.inputEv != 0) {
        input.value = energy(*fit.inputEv, fit.kind == FitKind::Intrinsic);
        input.difference =
            printed("%+.1f %%", (fit.estimateEv - *fit.inputEv) / *fit.inputEv * 100);
        // A difference that rounds to nothing has no sign: a Boltzmann intrinsic fit reads its
        // input to rounding.
        if (input.difference == "-0.0 %" || input.difference == "+0.0 %") {
            input.difference = "0.0 %";
        }
    }
    return input;
}

// The words of the paragraphs for the majority kind.
struct Majority {
    const char* carrier;     // n, p
    const char* dopant;      // ドナー, アクセプタ
    const char* density;     // ND, NA
    const char* compensator; // NA, ND
    const char* level;       // ⊿ED, ⊿EA
    const char* band;        // Nc, Nv
    const char* degeneracy;  // 2, 4
};

Majority majorityOf(ConductionType type) {
    if (type == ConductionType::N) {
        return {"n", "ドナー", "ND", "NA", "⊿ED", "Nc", "2"};
    }
    return {"p", "アクセプタ", "NA", "ND", "⊿EA", "Nv", "4"};
}

std::string slopeParagraph(const Majority& m) {
    const std::string c = m.carrier;
    return std::string("【傾きの意味】ln ") + c +
           " を 1/T "
           "に対して描くと、キャリアを生み出すのに要るエネルギーが直線の傾きに現れます。フリーズア"
           "ウト領域では" +
           m.dopant + "の一部しかイオン化しておらず、" + c + " ≈ √(" + m.band + "·" + m.density +
           "/" + m.degeneracy + ")·exp(−" + m.level + "/2kT) です。" + m.band +
           " は T^(3/2) に比例するので、ln(" + c +
           "·T^(−3/4)) を 1/T に対して直線で当てはめると傾きは −" + m.level +
           "/2k となり、傾きのエネルギー k·|傾き| の 2 倍が " + m.level +
           " の推定値です。飽和領域では" + m.dopant + "がすべてイオン化して " + c +
           " ≈ Nnet となり、傾きはほぼ 0 です。真性領域では ni = √(Nc·Nv)·exp(−Eg/2kT) "
           "なので、ln(ni·T^(−3/2)) の傾きのエネルギーの 2 倍がバンドギャップを与えます。";
}

std::string compensationParagraph(const Majority& m, double compensating) {
    const std::string c = m.carrier;
    std::string text =
        std::string("【補償があると傾きは 2 倍】反対の型の不純物 (補償不純物 ") + m.compensator +
        ") があると、低温では" + m.dopant + "のキャリアがまず補償不純物を埋めるので、イオン化した" +
        m.dopant + "は少なくとも " + m.compensator + " だけ残ります。" + c + " ≪ " + m.compensator +
        " の温度では " + c + " ≈ " + m.band + "·(" + m.density + " − " + m.compensator + ")/(" +
        m.degeneracy + m.compensator + ")·exp(−" + m.level +
        "/kT) となり、指数の分母の 2 が消えるので傾きは補償のない場合の 2 "
        "倍になります。この式は、" +
        "イオン化した" + m.dopant + "を " + m.compensator + " と、中性の" + m.dopant +
        "を Nnet (= " + m.density + " − " + m.compensator + ") と置いた近似なので、" + c + " ≪ " +
        m.compensator + " と " + c + " ≪ Nnet の両方が要ります。そこで " + c + " ≤ " +
        factor(AnalysisThresholds::compensatedFitUpTo) + "·" + m.compensator + " かつ " + c +
        " ≤ " + factor(AnalysisThresholds::compensatedFitUpTo) + "·Nnet の点では ln(" + c +
        "·T^(−3/2)) の傾きのエネルギーがそのまま " + m.level +
        " の推定値です。補償のない式で読むと " + m.level + " を 2 倍に見積もってしまいます。";
    if (!(compensating > 0)) {
        text += "この試料には補償不純物がないので、この当てはめは行いません。";
    }
    return text;
}

std::string gapParagraph(const SweepAnalysis& a) {
    std::string text =
        "【真性領域の推定値は Eg(0) ではない】バンドギャップは温度とともに狭くなります (Eg(T) = "
        "Eg0 − αT²/(T + β))。ni ∝ T^(3/2)·exp(−Eg(T)/2kT) なので、ln(ni·T^(−3/2)) の傾きが与える"
        "のは、当てはめた温度範囲で Eg(T) を直線 a − bT で近似したときの a、つまりその直線を 0 K "
        "まで延ばした値です。Eg(T) は下に曲がっている (上に凸の) ので、その直線 (接線) は曲線の上"
        "にあり、0 K での値 a は Eg(0) より大きくなります。入力値の欄には、同じ点で Eg(T)/T を 1/T "
        "に対して最小二乗で当てはめた傾き (ボルツマン統計なら推定値と一致する値) を示すので、差は"
        "統計の違いだけを表します。";
    for (const ActivationFit& fit : a.fits) {
        if (fit.kind == FitKind::Intrinsic && fit.inputEv) {
            text += "この計算では、その値は " + energy(*fit.inputEv, true) + "、Eg(0) は " +
                    energy(a.gapAtZeroEv, true) + "、傾きからの推定値は " +
                    energy(fit.estimateEv, true) + " です。";
        }
    }
    return text;
}

// The level a fit or a missing fit reads, in parentheses after its name and before a
// particle; empty for none.
std::string levelMark(EstimatedInput input) {
    if (input == EstimatedInput::None || input == EstimatedInput::Gap) {
        return {};
    }
    return " (" + std::string(estimatedInputName(input)) + ") ";
}

const MajorityLevel* levelOf(const SweepAnalysis& a, EstimatedInput input) {
    for (const MajorityLevel& level : a.levels) {
        if (level.input == input) {
            return &level;
        }
    }
    return nullptr;
}

std::string levelsParagraph(const SweepAnalysis& a, const Majority& m) {
    const std::string c = m.carrier;
    std::string text =
        std::string("【準位が 2 つあるとき】") + m.dopant +
        "の準位ごとに当てはめます。補償不純物 (" + m.compensator +
        ") は浅い準位から順にイオン化させるので、Ncomp と Nnet は準位ごとに、その準位"
        "とそれより浅い準位の " +
        m.density + " の和から数えます (";
    for (std::size_t i = 0; i < a.levels.size(); ++i) {
        const MajorityLevel& level = a.levels[i];
        text += std::string(i > 0 ? "、" : "") + std::string(estimatedInputName(level.input)) +
                " = " + energy(level.depthEv, false) + ": ";
        if (!(level.net > 0)) {
            text += "補償不純物にすべて空にされ、フリーズアウトしません";
        } else if (level.plateau > 0) {
            text += "B = " + density(level.plateau) + "、Nnet = " + density(level.net);
        } else {
            text += "Ncomp = " + density(level.compensating) + "、Nnet = " + density(level.net);
        }
    }
    text += ")。";
    for (const MajorityLevel& level : a.levels) {
        if (level.plateau > 0 && level.net > 0) {
            const std::string name(estimatedInputName(level.input));
            text += "深い準位 " + name + " は、浅い準位がイオン化しきって " + c +
                    " が平坦になった (" + c + " ≈ B) 後でイオン化します。イオン化した数は " + c +
                    " − B、中性の数は Nnet − " + c + " なので " + c + "·(" + c + " − B)/(Nnet − " +
                    c + ") = (" + m.band + "/" + m.degeneracy + ")·exp(−" + name +
                    "/kT) が成り立ち、ln(" + c + "·(" + c + " − B)/(Nnet − " + c +
                    ")·T^(−3/2)) の傾きのエネルギーがそのまま " + name +
                    " の推定値です (フリーズアウト (平坦部の上))。";
            break;
        }
    }
    text += withAnalysisThresholds(
        "一つの準位の当てはめには、他の準位・補償不純物・少数キャリアの寄与が "
        "{otherChargesPercent} % "
        "以下の点だけを使うので、当てはめが平坦部をまたぐことはありません。");
    return text;
}

std::string betweenParagraph(const ActivationFit& fit, const SweepAnalysis& a, const Majority& m) {
    const std::string shallow(estimatedInputName(fit.between[0]));
    const std::string deep(estimatedInputName(fit.between[1]));
    std::string text = "※ " + kelvin(fit.fromK) + "–" + kelvin(fit.toK) +
                       " K では、補償不純物が浅い準位 " + shallow + " をちょうど空にし、深い準位 " +
                       deep +
                       " は中性のままなので、フェルミ準位が二つの準位の間に固定されます。この"
                       "とき " +
                       m.carrier + " ∝ exp(−(" + shallow + " + " + deep +
                       ")/2kT) となり、フリーズアウト (準位の間) の傾きのエネルギーは両者の平均 (" +
                       shallow + " + " + deep + ")/2";
    const MajorityLevel* const first = levelOf(a, fit.between[0]);
    const MajorityLevel* const second = levelOf(a, fit.between[1]);
    if (first != nullptr && second != nullptr) {
        text += " = " + energy((first->depthEv + second->depthEv) / 2.0, false);
    }
    return text + " の推定値です。一つの入力とは比べません。";
}

std::string degeneracyParagraph(const SweepAnalysis& a, const Majority& m) {
    std::string text = "【縮退】";
    for (const DegenerateRun& run : a.degenerate) {
        text += std::string(run.band == Band::Conduction ? "伝導帯" : "価電子帯") + "は " +
                kelvin(run.fromK) + "–" + kelvin(run.toK) + " K で、";
    }
    text += std::string("縮退しています (フェルミ準位がバンド端から 3kT 以内、η > −3)。そこでは ") +
            m.carrier +
            " の式がボルツマン近似から外れるので、多数キャリアの帯が縮退した点はどの当てはめにも"
            "使いません。";
    for (const ActivationFit& fit : a.fits) {
        if (fit.degenerateRowsLeftOut > 0) {
            text += std::string(fitName(fit.kind)) + levelMark(fit.estimates) +
                    "の当てはめからは、縮退した " + std::to_string(fit.degenerateRowsLeftOut) +
                    " 点を除きました。";
        }
    }
    return text;
}

std::string missingFitAdvice(const SweepAnalysis& a, const MissingFit& missing) {
    std::string text = "※ " + std::string(fitName(missing.kind)) + levelMark(missing.level) +
                       "の当てはめはできませんでした: ";
    switch (missing.why) {
    case FitShortfall::TooFewRows:
        return text + "条件を満たす点が " + std::to_string(missing.rows) + " 点しかありません (" +
               std::to_string(AnalysisThresholds::minimumFitRows) +
               " 点以上必要)。温度間隔を小さくしてください。";
    case FitShortfall::NoRowsInSweep:
        if (missing.kind == FitKind::Intrinsic) {
            return text +
                   (a.lastK < 1000.0
                        ? "真性領域に届いていません。終了温度を上げてください (1000 K まで)。"
                        : "1000 K "
                          "までに真性領域に届きません。ドーピングを下げると真性領域が現れます。");
        }
        if (missing.beyondLastRow) {
            return text + (a.lastK < 1000.0 ? "条件を満たす温度は計算範囲より高温側にあります。終"
                                              "了温度を上げてください (1000 K まで)。"
                                            : "1000 K までに条件を満たす温度がありません。");
        }
        return text + (a.firstK > 10.0 ? "条件を満たす温度が計算範囲にありません。開始温度を下げて"
                                         "ください (10 K まで)。"
                                       : "10 K 以上では条件を満たす温度がありません。");
    case FitShortfall::OutOfReach:
        if (missing.kind == FitKind::FreezeOut) {
            return text + factor(AnalysisThresholds::freezeOutFitAbove) + "·Ncomp = " +
                   density(AnalysisThresholds::freezeOutFitAbove * missing.compensating) + " が " +
                   factor(AnalysisThresholds::freezeOutFitUpTo) +
                   "·Nnet = " + density(AnalysisThresholds::freezeOutFitUpTo * missing.net) +
                   withAnalysisThresholds(" を超えるので、補償のない式の条件 "
                                          "{freezeOutFitAbove}·Ncomp ≤ m ≤ {freezeOutFitUpTo}·Nnet "
                                          "を満たす濃度がありません。");
        }
        return text + "この濃度では条件を満たす点がありえません。";
    case FitShortfall::OtherCharges:
        return text +
               withAnalysisThresholds(
                   "条件の濃度範囲にある点はどれも、他の準位・補償不純物・少数キャリアの寄与が "
                   "{otherChargesPercent} % を超え、この準位だけでは決まりません。");
    case FitShortfall::Degenerate:
        return text + "条件を満たす点では多数キャリアの帯が縮退しており (η > −3)、この式は成り立ち"
                      "ません。ドーピングを下げると使える点が現れます。";
    case FitShortfall::OutsideGap:
        return text + "この準位はバンドギャップ (Eg(0) = " + energy(a.gapAtZeroEv, true) +
               ") より深く、帯の中にあってイオン化しないので、どの当てはめもこの値を推定しません。";
    }
    return text;
}

} // namespace

std::string_view regimeName(Regime regime) {
    switch (regime) {
    case Regime::FreezeOut:
        return "フリーズアウト領域";
    case Regime::Extrinsic:
        return "飽和領域 (外因性)";
    case Regime::Transition:
        return "遷移領域";
    case Regime::Intrinsic:
        return "真性領域";
    }
    return "";
}

std::string_view fitName(FitKind kind) {
    switch (kind) {
    case FitKind::FreezeOut:
        return "フリーズアウト";
    case FitKind::FreezeOutCompensated:
        return "フリーズアウト (補償)";
    case FitKind::FreezeOutOverPlateau:
        return "フリーズアウト (平坦部の上)";
    case FitKind::FreezeOutBetweenLevels:
        return "フリーズアウト (準位の間)";
    case FitKind::Intrinsic:
        return "真性";
    }
    return "";
}

std::string_view estimatedInputName(EstimatedInput input) {
    switch (input) {
    case EstimatedInput::DonorLevel1:
        return "⊿ED1";
    case EstimatedInput::DonorLevel2:
        return "⊿ED2";
    case EstimatedInput::AcceptorLevel1:
        return "⊿EA1";
    case EstimatedInput::AcceptorLevel2:
        return "⊿EA2";
    case EstimatedInput::Gap:
        return "Eg (0 K へ外挿)";
    case EstimatedInput::None:
        break;
    }
    return "―";
}

std::string analysisSummaryText(const SweepAnalysis& a) {
    return std::string(a.type == ConductionType::N ? "ｎ形" : "ｐ形") +
           "　　正味のドーピング Nnet = |ND1 + ND2 − NA1 − NA2| = " + density(a.netDoping) +
           " cm^-3　　補償 Ncomp = " + density(a.compensatingDoping) + " cm^-3";
}

TextTable regimeTable(const SweepAnalysis& a) {
    TextTable table{{"領域", "開始 T [K]", "終了 T [K]", "点数"}, {}};
    for (const RegimeRun& run : a.regimes) {
        table.rows.push_back({std::string(regimeName(run.regime)), kelvin(run.fromK),
                              kelvin(run.toK), std::to_string(run.lastRow - run.firstRow + 1)});
    }
    return table;
}

TextTable fitTable(const SweepAnalysis& a) {
    TextTable table{{"当てはめ", "温度範囲 [K]", "点数", "傾きのエネルギー", "推定値", "推定する量",
                     "入力値", "差"},
                    {}};
    for (const ActivationFit& fit : a.fits) {
        const bool gap = fit.kind == FitKind::Intrinsic;
        const FitInput input = fitInput(fit);
        table.rows.push_back(
            {std::string(fitName(fit.kind)), kelvin(fit.fromK) + " – " + kelvin(fit.toK),
             std::to_string(fit.points), energy(fit.slopeEnergyEv, gap),
             energy(fit.estimateEv, gap), std::string(estimatedInputName(fit.estimates)),
             input.value, input.difference});
    }
    return table;
}

TextTable fitComparisonTable(const std::vector<NamedAnalysis>& runs) {
    TextTable table{{"計算", "当てはめ", "温度範囲 [K]", "推定値", "推定する量", "入力値", "差"},
                    {}};
    for (const NamedAnalysis& run : runs) {
        if (run.analysis->fits.empty()) {
            table.rows.push_back({run.name, "当てはめなし", "―", "―", "―", "―", "―"});
        }
        for (const ActivationFit& fit : run.analysis->fits) {
            const FitInput input = fitInput(fit);
            table.rows.push_back({run.name, std::string(fitName(fit.kind)),
                                  kelvin(fit.fromK) + " – " + kelvin(fit.toK),
                                  energy(fit.estimateEv, fit.kind == FitKind::Intrinsic),
                                  std::string(estimatedInputName(fit.estimates)), input.value,
                                  input.difference});
        }
    }
    return table;
}

std::vector<std::string> analysisParagraphs(const SweepAnalysis& a) {
    const Majority m = majorityOf(a.type);
    std::vector<std::string> paragraphs{slopeParagraph(m),
                                        compensationParagraph(m, a.compensatingDoping)};
    if (a.levels.size() > 1) {
        paragraphs.push_back(levelsParagraph(a, m));
    }
    for (const ActivationFit& fit : a.fits) {
        if (fit.kind == FitKind::FreezeOutBetweenLevels) {
            paragraphs.push_back(betweenParagraph(fit, a, m));
        }
    }
    paragraphs.push_back(gapParagraph(a));
    if (!a.degenerate.empty()) {
        paragraphs.push_back(degeneracyParagraph(a, m));
    }
    for (const MissingFit& missing : a.missing) {
        paragraphs.push_back(missingFitAdvice(a, missing));
    }
    return paragraphs;
}

std::string withAnalysisThresholds(std::string_view text) {
    using T = AnalysisThresholds;
    const std::pair<std::string_view, std::string> values[] = {
        {"{freezeOutBelow}", factor(T::freezeOutBelow)},
        {"{extrinsicUpTo}", factor(T::extrinsicUpTo)},
        {"{fitFloor}", powerOfTen(T::fitFloor)},
        {"{minimumFitRows}", std::to_string(T::minimumFitRows)},
        {"{freezeOutFitAbove}", factor(T::freezeOutFitAbove)},
        {"{freezeOutFitUpTo}", factor(T::freezeOutFitUpTo)},
        {"{compensatedFitUpTo}", factor(T::compensatedFitUpTo)},
        {"{otherChargesPercent}", factor(100.0 * T::otherChargesUpTo)},
        {"{betweenLevelsUpTo}", factor(T::betweenLevelsUpTo)},
    };
    std::string filled(text);
    for (const auto& [name, value] : values) {
        for (std::size_t at = filled.find(name); at != std::string::npos;
             at = filled.find(name, at + value.size())) {
            filled.replace(at, name.size(), value);
        }
    }
    return filled;
}

std::string analysisThresholdsText() {
    return withAnalysisThresholds(
        "領域の判定 (各温度で上から順に。m は多数キャリア濃度、ni = √(n·p))\n"
        "　真性領域: ni ≥ Nnet\n"
        "　フリーズアウト領域: m < {freezeOutBelow}·Nnet\n"
        "　飽和領域 (外因性): m ≤ {extrinsicUpTo}·Nnet\n"
        "　遷移領域: それ以外\n"
        "当てはめ: 準位ごとに ln y を 1/T に対して最小二乗 ({minimumFitRows} 点以上。m < "
        "{fitFloor} cm^-3 の点、"
        "多数キャリアの帯が縮退した点 (η > −3)、他の準位・補償不純物・少数キャリアの寄与が "
        "{otherChargesPercent} % "
        "を超える点は使わない)\n"
        "　フリーズアウト: {freezeOutFitAbove}·Ncomp ≤ m ≤ {freezeOutFitUpTo}·Nnet、"
        "y = m·T^(−3/4)\n"
        "　フリーズアウト (補償): m ≤ {compensatedFitUpTo}·Ncomp かつ m ≤ "
        "{compensatedFitUpTo}·Nnet、y = m·T^(−3/2)\n"
        "　平坦部の上: B < m < Nnet、y = m(m − B)/(Nnet − m)·T^(−3/2)\n"
        "　準位の間: y = m·T^(−3/2)\n"
        "　真性: y = ni·T^(−3/2)");
}

std::string_view fitComparisonHeading() {
    return "【比較用に保持した計算の推定値】表示中の計算と並べて示します。";
}

std::string_view shownRunMark() {
    return "（表示中）";
}

std::string_view analysisAwaitingText() {
    return "計算を実行すると、キャリア濃度の温度依存性からフリーズアウト・飽和・真性の各領域と、"
           "傾きから読み取った活性化エネルギーをここに示します。グラフ１にも領域の帯と当てはめた直"
           "線が描かれます。";
}

} // namespace quibrel
