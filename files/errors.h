// The errors of the number forms and the parameter file. The messages are user-facing: each
// is made from a LocalText, a text of the catalogue with its arguments, and keeps it, so every
// front end shows the same sentence in its own language (messageIn); what() is the Japanese.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "files/text_catalogue.h"

namespace quibrel {

// An error whose message is a sentence of the program's: what() is its Japanese form.
class TextError : public std::runtime_error {
  public:
    explicit TextError(LocalText text)
        : std::runtime_error(shownText(text, sourceTexts())), text_(std::move(text)) {}

    // The message in the language of `texts`.
    std::string messageIn(const TextCatalogue& texts) const { return shownText(text_, texts); }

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
