#include "files/text_catalogue.h"

namespace quibrel {

namespace {

class SourceTexts final : public TextCatalogue {
  public:
    std::string text(const char* source) const override { return source; }
};

} // namespace

const TextCatalogue& sourceTexts() {
    static const SourceTexts texts;
    return texts;
}

namespace {

std::string filled(std::string_view pattern, const std::vector<std::string_view>& values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                text += values[index];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace

std::string filledText(std::string_view pattern,
                       std::initializer_list<std::string_view> arguments) {
    return filled(pattern, std::vector<std::string_view>(arguments));
}

std::string shownText(const LocalText& text, const TextCatalogue& texts) {
    const std::vector<std::string_view> values(text.arguments.begin(), text.arguments.end());
    return filled(texts.text(text.pattern), values);
}

} // namespace quibrel
