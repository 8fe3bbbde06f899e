#include "app/start_arguments.h"

#include <vector>

#include "files/escaped_text.h"

namespace quibrel {

StartRequest readStartArguments(std::span<const std::string_view> arguments) {
    bool filesOnly = false;
    std::vector<std::string_view> files;
    std::string_view unknown;
    std::string_view badLanguage;
    std::optional<Language> language;
    constexpr std::string_view languageOption = "--language=";
    for (const std::string_view argument : arguments) {
        if (!filesOnly && argument == "--") {
            filesOnly = true;
        } else if (!filesOnly && argument == "--help") {
            return {StartAction::Help, {}, {}, {}};
        } else if (!filesOnly && argument == "--version") {
            return {StartAction::Version, {}, {}, {}};
        } else if (!filesOnly && argument.starts_with(languageOption)) {
            language = languageNamed(argument.substr(languageOption.size()));
            if (!language && badLanguage.empty()) {
                badLanguage = argument;
            }
        } else if (!filesOnly && argument.size() > 1 && argument.front() == '-') {
            if (unknown.empty()) {
                unknown = argument;
            }
        } else {
            files.push_back(argument);
        }
    }
    if (!unknown.empty()) {
        std::string message = "quibrel: unknown option ";
        message += escapedText(unknown);
        return {StartAction::Refuse, {}, message, {}};
    }
    if (!badLanguage.empty()) {
        std::string message = "quibrel: the language is en or ja, not ";
        message += escapedText(badLanguage.substr(languageOption.size()));
        return {StartAction::Refuse, {}, message, {}};
    }
    if (files.size() > 1) {
        std::string message = "quibrel: one parameter file at a time, not ";
        message += std::to_string(files.size());
        return {StartAction::Refuse, {}, message, {}};
    }
    return {StartAction::Start,
            files.empty() ? std::string() : std::string(files.front()),
            {},
            language};
}

std::string_view usageText() {
    return R"(Usage: quibrel [--language=en|ja] [FILE.np]
       quibrel --help | --version

Starts Quibrel, the teaching tool for the carrier statistics of doped semiconductors.
With FILE.np, the parameter file is opened as soon as the OS family is confirmed, and its
run is repeated, exactly as by the File menu's Open.

  --language=en|ja
             the language of the window for this start: English or Japanese. Without it,
             the language chosen in the Options menu, Japanese when none was chosen
  --help     this text
  --version  the program's version

Exit status: the window's, 0 when it is closed; 1 when the program could not start;
2 for wrong usage.
)";
}

} // namespace quibrel
