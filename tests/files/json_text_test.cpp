// The JSON layout scripts and people read: where lines break, how each kind of value is written.
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "files/json_text.h"

namespace quibrel {
namespace {

TEST(JsonText, ValuesOfEachKind) {
    const struct {
        JsonDocument value;
        const char* text;
    } cases[] = {
        {JsonDocument(10.0), "10"},
        {JsonDocument(10), "10"},
        {JsonDocument(std::size_t{41}), "41"},
        {JsonDocument(-2.5e-7), "-2.5e-7"},
        {JsonDocument(std::numeric_limits<double>::infinity()), "null"},
        {JsonDocument(true), "true"},
        {JsonDocument(nullptr), "null"},
        {JsonDocument("Sze \"and\" Ng\\"), R"("Sze \"and\" Ng\\")"},
        {JsonDocument("a\tb\x01"), R"("a\tb\u0001")"},
        {JsonDocument("µ 移動度"), "\"µ 移動度\""},
        {JsonDocument("bad \xff byte"), "\"bad \xef\xbf\xbd byte\""},
        {JsonDocument::array({JsonDocument::array({1.0, -0.8}), JsonDocument::array()}),
         "[[1, -0.8], []]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonText(c.value, {}), c.text);
    }
}

TEST(JsonText, ObjectsInAnArrayOnLinesOfTheirOwn) {
    const JsonDocument document = {{"n", 1},
                                   {"list", {{{"a", 1}, {"b", 2}}, {{"a", 3}, {"b", 4}}}},
                                   {"after", JsonDocument::object()}};
    EXPECT_EQ(jsonText(document, {{"list", "b"}}), "{\"n\": 1,\n"
                                                   " \"list\": [{\"a\": 1,\n"
                                                   "           \"b\": 2},\n"
                                                   "          {\"a\": 3,\n"
                                                   "           \"b\": 4}], \"after\": {}}");
    EXPECT_EQ(jsonText(document, {{}, JsonLayout::Objects::Indented}), "{\"n\": 1, \"list\": [\n"
                                                                       "  {\"a\": 1, \"b\": 2},\n"
                                                                       "  {\"a\": 3, \"b\": 4}\n"
                                                                       "], \"after\": {}}");
}

} // namespace
} // namespace quibrel
