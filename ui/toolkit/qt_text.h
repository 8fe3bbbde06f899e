// The program's texts are UTF-8 std::string_views below the windows; Qt wants QStrings.
#pragma once

#include <QString>
#include <string_view>

namespace quibrel::ui {

// `text` (UTF-8; invalid sequences become U+FFFD) as a QString.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quibrel::ui
