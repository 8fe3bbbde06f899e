// The status line's texts around a sweep and after the input and settings commands. Each begins
// with one ideographic space (U+3000), written as an escape so that it stays visible here.
#pragma once

#include <string_view>

namespace quibrel {

inline constexpr std::string_view kRunWorkingStatus =
    "\u3000ただいま処理中です。しばらくお待ち下さい。";
inline constexpr std::string_view kRunFinishedStatus = "\u3000計算を終了しました。";
inline constexpr std::string_view kReplayWorkingStatus =
    "\u3000ただいま読み込み中です。しばらくお待ち下さい。";
inline constexpr std::string_view kReplayFinishedStatus =
    "\u3000ファイルの読み込みが終了しました。";
inline constexpr std::string_view kClearedStatus = "\u3000計算結果を消去しました。";
inline constexpr std::string_view kInitializedStatus =
    "\u3000設定を初期化しました。試料選択、温度設定、ドーパント条件の入力をやり直して下さい。";
inline constexpr std::string_view kSettingsOpenStatus = "\u3000使用環境を変更できます。";
inline constexpr std::string_view kSettingsAppliedStatus = "\u3000使用環境を変更しました。";

} // namespace quibrel
