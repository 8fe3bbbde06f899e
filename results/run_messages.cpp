#include "run_messages.h"

#include "files/text_catalogue.h"

#include <stdexcept>

namespace quibrel {

RunCheckMessage runCheckMessage(RunCheck check) {
    constexpr std::string_view inputError =
        QT_TRANSLATE_NOOP("quibrel", " エラー < 入力の間違い >");
    constexpr std::string_view computeLimit =
        QT_TRANSLATE_NOOP("quibrel", " 情報 < 計算上の問題 >");
    switch (check) {
    case RunCheck::NoDopant:
        return {QT_TRANSLATE_NOOP("quibrel", "ドーパント条件が入力されていません。"),
                QT_TRANSLATE_NOOP("quibrel", " エラー < パラメータの欠落 >"), MessageIcon::Warning};
    case RunCheck::NegativeStart:
    case RunCheck::NegativeEnd:
        return {QT_TRANSLATE_NOOP("quibrel", "絶対温度は負の値は取り得ません"), inputError,
                MessageIcon::Error};
    case RunCheck::EndBeforeStart:
        return {QT_TRANSLATE_NOOP("quibrel", "終了温度と開始温度の大小関係が違います"), inputError,
                MessageIcon::Warning};
    case RunCheck::StartTooLow:
        return {QT_TRANSLATE_NOOP("quibrel", "開始温度が小さすぎます\n\n   10 [K] 以上 "),
                computeLimit, MessageIcon::Warning};
    case RunCheck::EndTooHigh:
        return {QT_TRANSLATE_NOOP("quibrel", "終了温度が大きすぎます\n\n   1000 [K] 以下 "),
                computeLimit, MessageIcon::Warning};
    case RunCheck::StepTooSmall:
        return {QT_TRANSLATE_NOOP("quibrel", "温度間隔が小さすぎます\n\n   0.1 [K] 間隔まで"),
                computeLimit, MessageIcon::Warning};
    case RunCheck::Intrinsic:
        return {QT_TRANSLATE_NOOP(
                    "quibrel", "真性半導体の特性を示します\n\n計算結果,グラフの出力はされません"),
                QT_TRANSLATE_NOOP("quibrel", " 情報 < 結果報告 >"), MessageIcon::Information};
    case RunCheck::Passed:
        break;
    }
    throw std::invalid_argument("a passed check has no message");
}

} // namespace quibrel
