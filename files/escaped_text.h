// Text from a file or a path, made safe to show in a message.
#pragma once

#include <string>
#include <string_view>

namespace quibrel {

// `bytes` with every byte and character that could act on a terminal, reorder the message or
// break its UTF-8 shown in a visible form: C0 controls and DEL as "\x1B", bytes outside a valid
// UTF-8 sequence (stray, overlong, surrogate, truncated) as "\xFF", C1 controls and the
// invisible direction and line-separator characters as "\u202E", and a backslash as "\\".
// Printable ASCII and valid UTF-8 text (Japanese included) are kept as they are. Never throws
// except std::bad_alloc; the result is always valid UTF-8 without control characters.
std::string escapedText(std::string_view bytes);

} // namespace quibrel
