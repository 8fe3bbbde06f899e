// The program's texts are UTF-8 std::string_views below the windows; Qt wants QStrings.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

#include "files/text_catalogue.h"

namespace quibrel::ui {

// `text` (UTF-8; invalid sequences become U+FFFD) as a QString.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the layers below the windows (marked QT_TRANSLATE_NOOP("quibrel", ...)) in the
// program's language: as written when no catalogue has it.
inline QString translatedText(std::string_view source) {
    const std::string terminated(source);
    return QCoreApplication::translate(kTextContext, terminated.c_str());
}

// The catalogue of the installed translators, for the layers below the windows.
class ProgramTexts final : public TextCatalogue {
  public:
    std::string text(const char* source) const override {
        return QCoreApplication::translate(kTextContext, source).toStdString();
    }
};

// The one catalogue the windows hand to the layers below them.
inline const TextCatalogue& programTexts() {
    static const ProgramTexts texts;
    return texts;
}

// `text` in the program's language.
inline QString shownQtText(const LocalText& text) {
    return qtText(shownText(text, programTexts()));
}

} // namespace quibrel::ui
