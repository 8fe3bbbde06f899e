#include "translations/program_translations.h"

#include <QString>
#include <stdexcept>

namespace quibrel {

std::unique_ptr<QTranslator> programTranslator(Language language) {
    if (language == Language::Japanese) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/quibrel_en.qm"))) {
        throw std::runtime_error("the English texts are missing from the program");
    }
    return translator;
}

std::string TranslatorTexts::text(const char* source) const {
    if (translator_ == nullptr) {
        return source;
    }
    const QString translated = translator_->translate(kTextContext, source);
    return translated.isEmpty() ? std::string(source) : translated.toStdString();
}

} // namespace quibrel
