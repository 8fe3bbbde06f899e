// The program's catalogue of translations (built from quibrel_en.ts into the program), for the
// windows and for quibrel-sweep. Japanese is the source language: it needs no catalogue.
#pragma once

#include <QTranslator>
#include <memory>

#include "files/text_catalogue.h"
#include "translations/language.h"

namespace quibrel {

// The catalogue of `language`: empty (every text as written) for Japanese. Throws
// std::runtime_error when the built-in English catalogue cannot be loaded.
std::unique_ptr<QTranslator> programTranslator(Language language);

// The texts of the layers below the windows through `translator` (nullptr: as written).
class TranslatorTexts final : public TextCatalogue {
  public:
    explicit TranslatorTexts(const QTranslator* translator) : translator_(translator) {}
    std::string text(const char* source) const override;

  private:
    const QTranslator* translator_;
};

} // namespace quibrel
