// The language of the program's texts: Japanese, its own, or English from the catalogue.
#pragma once

#include <optional>
#include <string_view>

namespace quibrel {

enum class Language { Japanese, English };

// "ja" or "en" as the option --language and the saved setting write them; nullopt for
// anything else.
constexpr std::optional<Language> languageNamed(std::string_view code) {
    if (code == "ja") {
        return Language::Japanese;
    }
    if (code == "en") {
        return Language::English;
    }
    return std::nullopt;
}

constexpr std::string_view languageCode(Language language) {
    return language == Language::English ? "en" : "ja";
}

} // namespace quibrel
