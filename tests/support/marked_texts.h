// A catalogue that shows which texts were looked up: each in brackets. A test of a layer below
// the translations checks with it that a text goes through the catalogue it is handed.
#pragma once

#include <string>

#include "files/text_catalogue.h"

namespace quibrel::testing {

class MarkedTexts final : public TextCatalogue {
  public:
    // Appended, not "[" + text: GCC 12 at -O3 takes the insert at the front for an overflow.
    std::string text(const char* source) const override {
        std::string marked = "[";
        marked += source;
        marked += ']';
        return marked;
    }
};

} // namespace quibrel::testing
