// The WebAssembly build's catalogue of translations: Qt is not there, so quibrel-sweep.js
// writes the program's own Japanese texts and refuses English with an error (exit code 1).
#pragma once

#include <memory>
#include <stdexcept>

#include "files/text_catalogue.h"
#include "translations/language.h"

class QTranslator {};

namespace quibrel {

inline std::unique_ptr<QTranslator> programTranslator(Language language) {
    if (language != Language::Japanese) {
        throw std::runtime_error("the English texts are not in this build");
    }
    return nullptr;
}

class TranslatorTexts final : public TextCatalogue {
  public:
    explicit TranslatorTexts(const QTranslator*) {}
    std::string text(const char* source) const override { return source; }
};

} // namespace quibrel
