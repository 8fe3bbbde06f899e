#include "foreign_encoding.h"

namespace quibrel {

namespace {

// An ASCII character a text editor writes on a parameter file's first line.
bool isTextCharacter(char c) {
    return (c >= 0x20 && c <= 0x7E) || c == '\t' || c == '\r';
}

// The first two 16-bit units of `line` are ASCII text in the given byte order: a BOM-less
// UTF-16 file (a CR LF line end is enough for a one-character line). A NUL byte never belongs
// to a number, so no readable line is taken for one; two units rather than one keep a stray NUL
// in an ASCII file from being taken for UTF-16.
bool startsWithUtf16Text(std::string_view line, bool littleEndian) {
    if (line.size() < 4) {
        return false;
    }
    for (std::size_t unit = 0; unit < 2; ++unit) {
        const char low = line[2 * unit + (littleEndian ? 0 : 1)];
        const char high = line[2 * unit + (littleEndian ? 1 : 0)];
        if (high != '\0' || !isTextCharacter(low)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<ForeignEncoding> foreignEncodingOf(std::string_view firstLine) {
    using namespace std::string_view_literals;
    // UTF-32LE's mark begins with UTF-16LE's, so it is looked for first.
    if (firstLine.starts_with("\xFF\xFE\0\0"sv)) {
        return ForeignEncoding::Utf32LittleEndian;
    }
    if (firstLine.starts_with("\0\0\xFE\xFF"sv)) {
        return ForeignEncoding::Utf32BigEndian;
    }
    if (firstLine.starts_with("\xEF\xBB\xBF"sv)) {
        return ForeignEncoding::Utf8WithBom;
    }
    if (firstLine.starts_with("\xFF\xFE"sv) || startsWithUtf16Text(firstLine, true)) {
        return ForeignEncoding::Utf16LittleEndian;
    }
    if (firstLine.starts_with("\xFE\xFF"sv) || startsWithUtf16Text(firstLine, false)) {
        return ForeignEncoding::Utf16BigEndian;
    }
    return std::nullopt;
}

std::string_view encodingName(ForeignEncoding encoding) {
    switch (encoding) {
    case ForeignEncoding::Utf8WithBom:
        return "UTF-8";
    case ForeignEncoding::Utf16LittleEndian:
        return "UTF-16LE";
    case ForeignEncoding::Utf16BigEndian:
        return "UTF-16BE";
    case ForeignEncoding::Utf32LittleEndian:
        return "UTF-32LE";
    case ForeignEncoding::Utf32BigEndian:
        return "UTF-32BE";
    }
    return "?";
}

} // namespace quibrel
