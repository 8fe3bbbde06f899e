// The question before a CSV export replaces a file names it as the file errors do: escaped, so
// that a name cannot act on the box that shows it.
#include <gtest/gtest.h>

#include "results/compare_export_texts.h"

namespace quibrel {
namespace {

TEST(CsvReplaceQuestion, NamesTheFileEscapedOnTwoLines) {
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"/home/a/results.csv", "ファイル /home/a/results.csv は既にあります。\n置き換えますか？"},
        {"/tmp/結果.csv", "ファイル /tmp/結果.csv は既にあります。\n置き換えますか？"},
        {"/tmp/a\nb.csv", "ファイル /tmp/a\\x0Ab.csv は既にあります。\n置き換えますか？"},
        {"/tmp/\xFF.csv", "ファイル /tmp/\\xFF.csv は既にあります。\n置き換えますか？"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvReplaceQuestion(c.path, sourceTexts()), c.text) << c.path;
    }
}

} // namespace
} // namespace quibrel
