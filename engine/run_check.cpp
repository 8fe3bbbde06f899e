#include "run_check.h"

#include <cmath>
#include <stdexcept>

#include "units.h"

namespace quibrel {

RunCheck checkRunParameters(const RunParameters& p) {
    if (!(p.tStart >= 0)) {
        return RunCheck::NegativeStart;
    }
    if (!(p.tEnd >= 0)) {
        return RunCheck::NegativeEnd;
    }
    if (!(p.tEnd >= p.tStart)) {
        return RunCheck::EndBeforeStart;
    }
    if (!(p.tStart >= 10)) {
        return RunCheck::StartTooLow;
    }
    if (!(p.tEnd <= 1000)) {
        return RunCheck::EndTooHigh;
    }
    if (!(p.tStep >= 0.1)) {
        return RunCheck::StepTooSmall;
    }
    return RunCheck::Passed;
}

bool isIntrinsicCase(const RunParameters& p) {
    return perCm3ToPerM3(p.na1) == perCm3ToPerM3(p.nd1);
}

RunCheckMessage runCheckMessage(RunCheck check) {
    constexpr std::string_view inputError = " エラー < 入力の間違い >";
    constexpr std::string_view computeLimit = " 情報 < 計算上の問題 >";
    switch (check) {
    case RunCheck::NoDopant:
        return {"ドーパント条件が入力されていません。", " エラー < パラメータの欠落 >",
                MessageIcon::Warning};
    case RunCheck::NegativeStart:
    case RunCheck::NegativeEnd:
        return {"絶対温度は負の値は取り得ません", inputError, MessageIcon::Error};
    case RunCheck::EndBeforeStart:
        return {"終了温度と開始温度の大小関係が違います", inputError, MessageIcon::Warning};
    case RunCheck::StartTooLow:
        return {"開始温度が小さすぎます\n\n   10 [K] 以上 ", computeLimit, MessageIcon::Warning};
    case RunCheck::EndTooHigh:
        return {"終了温度が大きすぎます\n\n   1000 [K] 以下 ", computeLimit, MessageIcon::Warning};
    case RunCheck::StepTooSmall:
        return {"温度間隔が小さすぎます\n\n   0.1 [K] 間隔まで", computeLimit,
                MessageIcon::Warning};
    case RunCheck::Intrinsic:
        return {"真性半導体の特性を示します\n\n計算結果,グラフの出力はされません",
                " 情報 < 結果報告 >", MessageIcon::Information};
    case RunCheck::Passed:
        break;
    }
    throw std::invalid_argument("a passed check has no message");
}

DopantSet toDopantSet(const RunParameters& p) {
    DopantSet set;
    set.deltaEd = {meVToJoule(p.dEd1), meVToJoule(p.dEd2)};
    set.deltaEa = {meVToJoule(p.dEa1), meVToJoule(p.dEa2)};
    set.nd = {perCm3ToPerM3(p.nd1), perCm3ToPerM3(p.nd2)};
    set.na = {perCm3ToPerM3(p.na1), perCm3ToPerM3(p.na2)};
    for (const double density : {set.nd[0], set.nd[1], set.na[0], set.na[1]}) {
        if (std::isinf(density)) {
            throw std::overflow_error(
                "ドーパント密度が大きすぎます。密度は 1.7E302 [cm^-3] 以下で指定してください");
        }
    }
    return set;
}

} // namespace quibrel
