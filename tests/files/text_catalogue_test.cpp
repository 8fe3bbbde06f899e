#include "files/text_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>

#include "files/errors.h"
#include "files/file_messages.h"
#include "files/number_format.h"

namespace quibrel {
namespace {

// A catalogue with a few English texts, as a translator would give them.
class EnglishTexts final : public TextCatalogue {
  public:
    std::string text(const char* source) const override {
        static const std::map<std::string, std::string> english{
            {"ファイル %1 を開けません", "Cannot open the file %1"},
            {"%1 は浮動小数点数ではありません", "%1 is not a floating-point number"},
        };
        const auto found = english.find(source);
        return found == english.end() ? std::string(source) : found->second;
    }
};

TEST(FilledText, PutsEachArgumentInItsPlaceholder) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    };
    const Case cases[] = {
        {"%1 K", {"300"}, "300 K"},
        {"%2 then %1", {"a", "b"}, "b then a"},
        {"%1·(%1 − B)", {"n"}, "n·(n − B)"},
        {"%7%4", {"1", "2", "3", "NA", "5", "6", "4"}, "4NA"},
        // An argument is put in as it is: a placeholder inside it stays.
        {"ファイル %1 を開けません", {"%2"}, "ファイル %2 を開けません"},
        // Placeholders without an argument, a lone % and "%0" stay as written.
        {"%1 and %3", {"x"}, "x and %3"},
        {"10 % of %1", {"m"}, "10 % of m"},
        {"%0%", {}, "%0%"},
        {"", {"x"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filledText(c.pattern, c.arguments), c.filled) << c.pattern;
    }
}

TEST(SourceTexts, GiveEveryTextAsWritten) {
    EXPECT_EQ(sourceTexts().text("計算を終了しました。"), "計算を終了しました。");
    EXPECT_EQ(shownText({"ファイル %1 を開けません", {"a.np"}}, sourceTexts()),
              "ファイル a.np を開けません");
}

TEST(TextError, KeepsItsSentenceForAnotherLanguage) {
    const EnglishTexts english;
    const FileError open(cannotOpenText(std::filesystem::path("/tmp/x.np")));
    EXPECT_STREQ(open.what(), "ファイル /tmp/x.np を開けません");
    EXPECT_EQ(open.messageIn(english), "Cannot open the file /tmp/x.np");
    EXPECT_EQ(open.messageIn(sourceTexts()), open.what());

    try {
        ParseNumber("abc");
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'abc' は浮動小数点数ではありません");
        EXPECT_EQ(error.messageIn(english), "'abc' is not a floating-point number");
    }

    // No error of the program's is made from a finished text, which would stay Japanese in
    // every language.
    static_assert(!std::is_constructible_v<FileError, std::string>);
    static_assert(!std::is_constructible_v<ConversionError, const char*>);
}

} // namespace
} // namespace quibrel
