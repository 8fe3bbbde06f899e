// JSON documents (nlohmann::ordered_json, members in the order they were added) written in this
// program's layout, for scripts: numbers in their shortest round-trip form, lines broken where
// a reader looks for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quibrel {

using JsonDocument = nlohmann::ordered_json;

// Where the text breaks its lines; elsewhere items are separated by ", " and keys by ": ".
struct JsonLayout {
    // An array of objects writes them one per line: under its first object (Aligned), or
    // indented two spaces past its line's indent between brackets on lines of their own.
    enum class Objects { Aligned, Indented };
    // Members with these names start a line under the first member of their object.
    std::vector<std::string_view> membersOnTheirOwnLine;
    Objects objects = Objects::Aligned;
};

// A double in its shortest round-trip form with a bare exponent (see FormatShortest: "1e15",
// "2.5e-7"); "null" for infinities and NaN, which JSON cannot hold.
std::string jsonNumber(double value);
// The same for a value that may be missing: "null" without one.
std::string jsonNumber(const std::optional<double>& value);

// The value a document holds for a number that may be missing: null without one.
JsonDocument jsonValue(const std::optional<double>& value);

// `document` as text without a final line feed: doubles as jsonNumber writes them, integers in
// decimal, strings in UTF-8 with '"', '\' and control characters escaped (bytes that are not
// UTF-8 become U+FFFD).
std::string jsonText(const JsonDocument& document, const JsonLayout& layout);

} // namespace quibrel
