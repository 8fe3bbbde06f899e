// The status line's texts around a sweep and after the input and settings commands. Each begins
// with one ideographic space (U+3000), written as an escape so that it stays visible here.
#pragma once

#include "files/text_catalogue.h"

#include <string_view>

namespace quibrel {

inline constexpr std::string_view kRunWorkingStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000ただいま処理中です。しばらくお待ち下さい。");
inline constexpr std::string_view kRunFinishedStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000計算を終了しました。");
inline constexpr std::string_view kReplayWorkingStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000ただいま読み込み中です。しばらくお待ち下さい。");
inline constexpr std::string_view kReplayFinishedStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000ファイルの読み込みが終了しました。");
inline constexpr std::string_view kClearedStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000計算結果を消去しました。");
inline constexpr std::string_view kInitializedStatus = QT_TRANSLATE_NOOP(
    "quibrel",
    "\u3000設定を初期化しました。試料選択、温度設定、ドーパント条件の入力をやり直して下さい。");
inline constexpr std::string_view kSettingsOpenStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000使用環境を変更できます。");
inline constexpr std::string_view kSettingsAppliedStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000使用環境を変更しました。");

} // namespace quibrel
