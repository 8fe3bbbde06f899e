// The texts of the commands beside the design that keep runs for comparison and save the
// results as CSV (UTF-8). Status texts begin with one ideographic space (U+3000), written as an
// escape so that it stays visible here.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/escaped_text.h"
#include "files/text_catalogue.h"
#include "results/run_messages.h"

namespace quibrel {

// Menu captions: the main menu's File menu and the first sheet's context menu alike.
inline constexpr std::string_view kKeepForComparisonCaption =
    QT_TRANSLATE_NOOP("quibrel", "比較用に保持");
inline constexpr std::string_view kClearComparisonCaption =
    QT_TRANSLATE_NOOP("quibrel", "比較を消去");
inline constexpr std::string_view kExportCsvCaption =
    QT_TRANSLATE_NOOP("quibrel", "計算結果をCSVで保存...");

// The save dialog's one file type.
inline constexpr std::string_view kCsvFilter = QT_TRANSLATE_NOOP("quibrel", "CSV ファイル (*.csv)");
inline constexpr std::string_view kCsvInitialName = "*.csv";

// The box shown instead of the save dialog when there are no results to save.
inline constexpr RunCheckMessage kNoResultsToExport{
    QT_TRANSLATE_NOOP("quibrel", "保存する計算結果がありません。先に計算を実行して下さい。"),
    QT_TRANSLATE_NOOP("quibrel", " 情報 < 計算結果の保存 >"), MessageIcon::Information};

// Asked before the file `path` names, which is there, is replaced: "ファイル %s は既にあります。
// 置き換えますか？" on two lines, the path escaped as the file errors show it.
inline std::string csvReplaceQuestion(const std::filesystem::path& path,
                                      const TextCatalogue& texts) {
    return filledText(
        texts.text(QT_TRANSLATE_NOOP("quibrel", "ファイル %1 は既にあります。\n置き換えますか？")),
        {escapedText(path.native())});
}

inline constexpr std::string_view kCsvReplaceCaption =
    QT_TRANSLATE_NOOP("quibrel", " 確認 < 計算結果の保存 >");

inline constexpr std::string_view kCsvSavedStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000計算結果をCSVで保存しました。");
// When the export ends without writing: the dialog cancelled or the replacement declined; and
// when writing failed, beside the error report.
inline constexpr std::string_view kCsvNotSavedStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000計算結果のCSVへの保存を取り止めました。");
inline constexpr std::string_view kCsvFailedStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000計算結果をCSVで保存できませんでした。");
inline constexpr std::string_view kComparisonClearedStatus =
    QT_TRANSLATE_NOOP("quibrel", "\u3000比較用に保持した計算をすべて消去しました。");

// After keeping the run `label`: how many runs are kept of at most `limit`, and whether the
// oldest had to go; in the language of `texts`.
inline std::string keptRunStatus(std::string_view label, std::size_t kept, std::size_t limit,
                                 bool droppedOldest, const TextCatalogue& texts) {
    return filledText(
        texts.text(
            droppedOldest
                ? QT_TRANSLATE_NOOP("quibrel", "\u3000比較用に保持しました: %1\u3000（保持中 %2 / "
                                               "%3 件、最も古いものを外しました）")
                : QT_TRANSLATE_NOOP("quibrel",
                                    "\u3000比較用に保持しました: %1\u3000（保持中 %2 / %3 件）")),
        {label, std::to_string(kept), std::to_string(limit)});
}

} // namespace quibrel
