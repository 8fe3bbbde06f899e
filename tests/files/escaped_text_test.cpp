#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "files/escaped_text.h"

namespace quibrel {
namespace {

using namespace std::string_view_literals;

TEST(EscapedText, ShowsWhatCouldActOnATerminalOrBreakUtf8) {
    const struct {
        std::string_view bytes;
        const char* shown;
    } cases[] = {
        {"1.5E16 -", "1.5E16 -"},
        {"温度 ｴﾗｰ 😀", "温度 ｴﾗｰ 😀"},                        // valid UTF-8 up to four bytes
        {"\x1B]0;title\x07", "\\x1B]0;title\\x07"},          // retitles a terminal
        {"\x1B[2J", "\\x1B[2J"},                             // clears it
        {"a\0b\x7F\n\r\t"sv, "a\\x00b\\x7F\\x0A\\x0D\\x09"}, // C0 controls and DEL
        {"\\x1B", "\\\\x1B"},                                // a backslash is escaped itself
        {"\xC2\x85\xC2\x9B", "\\u0085\\u009B"},              // C1 controls (NEL, CSI)
        {"\xE2\x80\xAE\xE2\x81\xA6\xE2\x80\xA8\xEF\xBB\xBF", // RLO, LRI, LS, BOM
         "\\u202E\\u2066\\u2028\\uFEFF"},
        {"\xFF\xFE", "\\xFF\\xFE"},                   // never valid
        {"\xC0\xAF", "\\xC0\\xAF"},                   // overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},          // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {"\xE6\xB8", "\\xE6\\xB8"},                   // cut short at the end
        {"\xE6\xB8x", "\\xE6\\xB8x"},                 // cut short before ASCII
        {"\x80\xE6\xB8\xA9", "\\x80温"},              // a stray continuation byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapedText(c.bytes), c.shown) << c.shown;
    }
}

} // namespace
} // namespace quibrel
