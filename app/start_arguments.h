// The program's command line: at most one parameter file to open once the OS family is
// confirmed, or a request for help or the version. Options of Qt's own (-platform, -style...)
// are taken out by Qt before these are read.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "translations/language.h"

namespace quibrel {

enum class StartAction {
    Start,   // open the window (and `file` when given)
    Help,    // print usageText() and end
    Version, // print the version and end
    Refuse,  // print `message` and usageText() on standard error; end with status 2
};

struct StartRequest {
    StartAction action = StartAction::Start;
    std::string file;                 // empty: none
    std::string message;              // for Refuse; the user's text in it is escaped
    std::optional<Language> language; // --language=en|ja; nullopt: the saved choice
};

inline constexpr int kStartUsageError = 2;

// Reads the arguments after the program name. "--help" or "--version" anywhere before "--"
// wins over everything else; then an unknown option, a language other than en or ja, or more
// than one file refuses; the last --language counts; "--" makes every later argument a file name.
StartRequest readStartArguments(std::span<const std::string_view> arguments);

// How to start the program, in English, ending with a line feed.
std::string_view usageText();

} // namespace quibrel
