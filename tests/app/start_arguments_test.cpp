// The program's command line.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "app/start_arguments.h"

namespace quibrel {
namespace {

StartRequest read(std::vector<std::string_view> arguments) {
    return readStartArguments(arguments);
}

TEST(StartArguments, OneFileAtMostHelpAndVersionWinUnknownOptionsRefuse) {
    const struct {
        std::vector<std::string_view> arguments;
        StartAction action;
        const char* file;
        const char* message;
    } cases[] = {
        {{}, StartAction::Start, "", ""},
        {{"case.np"}, StartAction::Start, "case.np", ""},
        {{"--", "--help"}, StartAction::Start, "--help", ""},
        {{"-"}, StartAction::Start, "-", ""},
        {{"a.np", "b.np"}, StartAction::Refuse, "", "quibrel: one parameter file at a time, not 2"},
        {{"--bogus", "a.np"}, StartAction::Refuse, "", "quibrel: unknown option --bogus"},
        {{"-x\x1b]0;owned\a"},
         StartAction::Refuse,
         "",
         "quibrel: unknown option -x\\x1B]0;owned\\x07"},
        {{"a.np", "b.np", "--help"}, StartAction::Help, "", ""},
        {{"--bogus", "--version"}, StartAction::Version, "", ""},
    };
    for (const auto& c : cases) {
        const StartRequest request = read(c.arguments);
        EXPECT_EQ(request.action, c.action) << c.arguments.size();
        EXPECT_EQ(request.file, c.file);
        EXPECT_EQ(request.message, c.message);
    }
}

TEST(StartArguments, LanguageForThisStartOnly) {
    const struct {
        std::vector<std::string_view> arguments;
        StartAction action;
        std::optional<Language> language;
        const char* file;
        const char* message;
    } cases[] = {
        {{"a.np"}, StartAction::Start, std::nullopt, "a.np", ""},
        {{"--language=en"}, StartAction::Start, Language::English, "", ""},
        {{"--language=ja", "a.np"}, StartAction::Start, Language::Japanese, "a.np", ""},
        {{"--language=ja", "--language=en"}, StartAction::Start, Language::English, "", ""},
        {{"--", "--language=en"}, StartAction::Start, std::nullopt, "--language=en", ""},
        {{"--language=fr"},
         StartAction::Refuse,
         std::nullopt,
         "",
         "quibrel: the language is en or ja, not fr"},
        {{"--language="},
         StartAction::Refuse,
         std::nullopt,
         "",
         "quibrel: the language is en or ja, not "},
        {{"--language"},
         StartAction::Refuse,
         std::nullopt,
         "",
         "quibrel: unknown option --language"},
        {{"--language=fr", "--help"}, StartAction::Help, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        const StartRequest request = read(c.arguments);
        EXPECT_EQ(request.action, c.action) << c.arguments.front();
        EXPECT_EQ(request.language, c.language) << c.arguments.front();
        EXPECT_EQ(request.file, c.file);
        EXPECT_EQ(request.message, c.message);
    }
    EXPECT_NE(usageText().find("--language=en|ja"), std::string_view::npos);
}

} // namespace
} // namespace quibrel
