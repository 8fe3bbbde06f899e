// The program's command line: at most one parameter file to open once the OS family is
// confirmed, or a request for help or the version. Options of Qt's own (-platform, -style...)
// are taken out by Qt before these are read.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quibrel {

enum class StartAction {
    Start,   // open the window (and `file` when given)
    Help,    // print usageText() and end
    Version, // print the version and end
    Refuse,  // print `message` and usageText() on standard error; end with status 2
};

struct StartRequest {
    StartAction action = StartAction::Start;
    std::string file;    // empty: none
    std::string message; // for Refuse; the user's text in it is escaped
};

inline constexpr int kStartUsageError = 2;

// Reads the arguments after the program name. "--help" or "--version" anywhere before "--"
// wins over everything else; then an unknown option or more than one file refuses; "--" makes
// every later argument a file name.
StartRequest readStartArguments(std::span<const std::string_view> arguments);

// How to start the program, in English, ending with a line feed.
std::string_view usageText();

} // namespace quibrel
