// Recognising a parameter file saved in an encoding other than plain ASCII, from its first
// line, so the message can name the encoding instead of quoting undecodable bytes.
#pragma once

#include <optional>
#include <string_view>

namespace quibrel {

enum class ForeignEncoding {
    Utf8WithBom,
    Utf16LittleEndian,
    Utf16BigEndian,
    Utf32LittleEndian,
    Utf32BigEndian
};

// The encoding `firstLine` (the first line's bytes, as the line reader gives them) is in, when
// it starts with a byte-order mark, or with UTF-16 code units of ASCII text without one; else
// none. Only lines that could never parse as a number are recognised.
std::optional<ForeignEncoding> foreignEncodingOf(std::string_view firstLine);

// The encoding's usual name: "UTF-8" (a message names its byte-order mark in its own words),
// "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE".
std::string_view encodingName(ForeignEncoding encoding);

} // namespace quibrel
