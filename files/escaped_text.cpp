#include "escaped_text.h"

#include <array>
#include <cstddef>

namespace quibrel {

namespace {

constexpr std::array<char, 16> kHexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

unsigned char byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

bool inRange(unsigned char byte, unsigned lowest, unsigned highest) {
    return byte >= lowest && byte <= highest;
}

// Length of the well-formed UTF-8 sequence at the start of `bytes`, or 0 when its first byte
// begins none (the table of well-formed byte sequences in the Unicode standard, which excludes
// overlong forms, surrogates and code points above U+10FFFF).
std::size_t wellFormedLength(std::string_view bytes) {
    const unsigned char lead = byteAt(bytes, 0);
    if (lead < 0x80) {
        return 1;
    }
    unsigned secondLowest = 0x80;
    unsigned secondHighest = 0xBF;
    std::size_t length = 0;
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        secondLowest = lead == 0xE0 ? 0xA0 : 0x80;
        secondHighest = lead == 0xED ? 0x9F : 0xBF;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        secondLowest = lead == 0xF0 ? 0x90 : 0x80;
        secondHighest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || !inRange(byteAt(bytes, 1), secondLowest, secondHighest)) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!inRange(byteAt(bytes, i), 0x80, 0xBF)) {
            return 0;
        }
    }
    return length;
}

char32_t decoded(std::string_view sequence) {
    const unsigned char lead = byteAt(sequence, 0);
    if (sequence.size() == 1) {
        return lead;
    }
    char32_t code = lead & (0x7Fu >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        code = (code << 6) | (byteAt(sequence, i) & 0x3Fu);
    }
    return code;
}

// Characters a terminal or a text view acts on instead of showing: C1 controls (U+009B is CSI
// on some terminals), the marks and embeddings that reorder the text around them, the line and
// paragraph separators, and the invisible byte-order mark.
bool isInvisibleFormatting(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0xFEFF;
}

void appendByteEscape(std::string& shown, unsigned char byte) {
    const unsigned value = byte;
    shown += "\\x";
    shown += kHexDigits[value >> 4];
    shown += kHexDigits[value & 0xFu];
}

void appendCodeEscape(std::string& shown, char32_t code) {
    shown += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        shown += kHexDigits[(code >> shift) & 0xFu];
    }
}

} // namespace

std::string escapedText(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = wellFormedLength(bytes.substr(i));
        if (length == 0) {
            appendByteEscape(shown, byteAt(bytes, i));
            ++i;
            continue;
        }
        const std::string_view sequence = bytes.substr(i, length);
        const char32_t code = decoded(sequence);
        if (code == U'\\') {
            shown += "\\\\";
        } else if (code < 0x20 || code == 0x7F) {
            appendByteEscape(shown, static_cast<unsigned char>(code));
        } else if (isInvisibleFormatting(code)) {
            appendCodeEscape(shown, code);
        } else {
            shown += sequence;
        }
        i += length;
    }
    return shown;
}

} // namespace quibrel
