// The program's command line.
#include <gtest/gtest.h>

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

} // namespace
} // namespace quibrel
