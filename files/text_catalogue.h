// The program's texts are written in Japanese, its source language. Each is marked where it is
// written with QT_TRANSLATE_NOOP("quibrel", ...), so Qt's lupdate collects it into the one
// catalogue of translations (translations/quibrel_en.ts) that the windows use too; this layer
// stays free of Qt, so the marker is defined here when Qt's own is not in sight (both expand to
// the text itself).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace quibrel {

// The context every text of the layers below the windows is filed under in the catalogue.
inline constexpr const char* kTextContext = "quibrel";

// One language's form of the program's texts.
class TextCatalogue {
  public:
    virtual ~TextCatalogue() = default;
    // The text in this language for the Japanese `source` (a UTF-8 text marked with
    // QT_TRANSLATE_NOOP("quibrel", ...)); `source` itself when the catalogue has none.
    virtual std::string text(const char* source) const = 0;
};

// The source language: every text as written, Japanese.
const TextCatalogue& sourceTexts();

// `pattern` with each "%1" to "%9" replaced by the argument of that number (a placeholder
// without an argument stays as written). A whole sentence is translated as one pattern, so a
// language may put the numbers where its grammar wants them.
std::string filledText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// A sentence with numbers or names in it, kept apart until the language is known: `pattern`
// is a marked source text with placeholders "%1"..., `arguments` fill them as they are.
struct LocalText {
    const char* pattern;
    std::vector<std::string> arguments;
};

// `text` in the language of `texts`.
std::string shownText(const LocalText& text, const TextCatalogue& texts);

} // namespace quibrel
