// UTF-8's byte-order mark, which editors on some systems put before a text file's first line.
#pragma once

#include <string_view>

namespace quibrel {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// `text` without a leading byte-order mark; unchanged when it has none.
constexpr std::string_view withoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

} // namespace quibrel
