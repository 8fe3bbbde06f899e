// Whether a program's output still holds Japanese, for the tests of the English texts.
#pragma once

#include <algorithm>
#include <string>

namespace quibrel::testing {

// Every Japanese character (kana, ideographs, the ideographic space and punctuation, full-width
// forms) is three bytes in UTF-8 led by 0xE3 to 0xE9 or 0xEF.
inline bool hasJapanese(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= 0xE3 && byte <= 0xE9) || byte == 0xEF;
    });
}

} // namespace quibrel::testing
