// The errors of the number forms and the parameter file. The messages are user-facing
// (Japanese, UTF-8) and shown as they are by the program's error report; an error made from a
// LocalText keeps it, so a report in another language can show the same sentence in it.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "files/text_catalogue.h"

namespace quibrel {

// An error whose message is a sentence of the program's: what() is its Japanese form.
class TextError : public std::runtime_error {
  public:
    explicit TextError(const std::string& message)
        : std::runtime_error(message), text_{nullptr, {}} {}
    explicit TextError(LocalText text)
        : std::runtime_error(shownText(text, sourceTexts())), text_(std::move(text)) {}

    // The message in the language of `texts`; what() when it was made from a finished text.
    std::string messageIn(const TextCatalogue& texts) const {
        return text_.pattern == nullptr ? std::string(what()) : shownText(text_, texts);
    }

  private:
    LocalText text_;
};

// A text that is not a number of the required form, or beyond the double range.
class ConversionError : public TextError {
  public:
    using TextError::TextError;
};

// A parameter file that cannot be opened, created or written.
class FileError : public TextError {
  public:
    using TextError::TextError;
};

} // namespace quibrel
