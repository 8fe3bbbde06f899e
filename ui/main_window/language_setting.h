// The language the user chose for the window, kept between starts with the user's settings.
#pragma once

#include <optional>

#include "translations/language.h"

namespace quibrel::ui {

// The saved choice; nullopt when none was saved or the saved value is not a language.
std::optional<Language> savedLanguage();

// Saves `language` for the next starts.
void saveLanguage(Language language);

} // namespace quibrel::ui
