#include "results/analysis_texts.h"

#include <cmath>
#include <cstdio>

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
        "/kT) となり、指数の分母の 2 が消えるので傾きは補償のない場合の 2 倍になります。そこで " +
        c + " ≤ 0.1·" + m.compensator + " の点では ln(" + c +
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
        "Eg0 − αT²/(T + β))。真性領域の傾きが与えるのは、当てはめた温度範囲の中央 Tm での Eg(T) "
        "の接線を 0 K まで直線で延ばした値 Eg(Tm) − Tm·dEg/dT(Tm) です (1/Tm は範囲の両端の 1/T "
        "の平均)。dEg/dT は負なので、この値は Eg(0) より大きくなります。";
    for (const ActivationFit& fit : a.fits) {
        if (fit.kind == FitKind::Intrinsic && fit.inputEv) {
            const double tm = 2.0 / (1.0 / fit.fromK + 1.0 / fit.toK);
            text += "この計算では Tm = " + printed("%.1f", tm) + " K、接線の外挿値は " +
                    energy(*fit.inputEv, true) + "、Eg(0) は " + energy(a.gapAtZeroEv, true) +
                    "、傾きからの推定値は " + energy(fit.estimateEv, true) + " です。";
        }
    }
    return text;
}

std::string missingFitAdvice(const SweepAnalysis& a, const MissingFit& missing) {
    std::string text = "※ " + std::string(fitName(missing.kind)) + "の当てはめはできませんでした: ";
    switch (missing.why) {
    case FitShortfall::TooFewRows:
        return text + "条件を満たす点が " + std::to_string(missing.rows) +
               " 点しかありません (5 点以上必要)。温度間隔を小さくしてください。";
    case FitShortfall::NoRowsInSweep:
        if (missing.kind == FitKind::Intrinsic) {
            return text +
                   (a.lastK < 1000.0
                        ? "真性領域に届いていません。終了温度を上げてください (1000 K まで)。"
                        : "1000 K "
                          "までに真性領域に届きません。ドーピングを下げると真性領域が現れます。");
        }
        return text + (a.firstK > 10.0 ? "条件を満たす温度が計算範囲にありません。開始温度を下げて"
                                         "ください (10 K まで)。"
                                       : "10 K 以上では条件を満たす温度がありません。");
    case FitShortfall::OutOfReach:
        return text + (missing.kind == FitKind::FreezeOut
                           ? "補償が強く (10·Ncomp > 0.3·Nnet)、条件を満たす濃度がありません。"
                           : "この濃度では条件を満たす点がありえません。");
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
    std::vector<std::string> paragraphs{
        slopeParagraph(m), compensationParagraph(m, a.compensatingDoping), gapParagraph(a)};
    for (const ActivationFit& fit : a.fits) {
        if (fit.kind != FitKind::Intrinsic && fit.estimates == EstimatedInput::None) {
            paragraphs.push_back(
                std::string("※ ") + m.dopant +
                "が 2 "
                "種類あるので、傾きは両者の混ざった値です。推定値を一つの入力とは比べません。");
            break;
        }
    }
    for (const MissingFit& missing : a.missing) {
        paragraphs.push_back(missingFitAdvice(a, missing));
    }
    return paragraphs;
}

std::string_view analysisThresholdsText() {
    return "領域の判定 (各温度で上から順に。m は多数キャリア濃度、ni = √(n·p))\n"
           "　真性領域: ni ≥ Nnet\n"
           "　フリーズアウト領域: m < 0.9·Nnet\n"
           "　飽和領域 (外因性): m ≤ 1.1·Nnet\n"
           "　遷移領域: それ以外\n"
           "当てはめ: ln y を 1/T に対して最小二乗 (5 点以上。m < 1E4 cm^-3 の点は使わない)\n"
           "　フリーズアウト: 10·Ncomp ≤ m ≤ 0.3·Nnet、y = m·T^(−3/4)\n"
           "　フリーズアウト (補償): m ≤ 0.1·Ncomp、y = m·T^(−3/2)\n"
           "　真性: y = ni·T^(−3/2)";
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
