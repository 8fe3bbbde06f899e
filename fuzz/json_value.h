// A strict JSON reader (RFC 8259) for the fuzz targets' checks, on its own terms: no code
// shared with the program's writer. Objects keep their members in order; a number must have
// JSON's form and a finite double value.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quibrel::fuzz {

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;              // a string's characters, escapes undone
    std::vector<JsonValue> items;  // an array's values, or an object's
    std::vector<std::string> keys; // an object's member names, in order

    bool is(Kind k) const { return kind == k; }
    // The member named `key`, or nullptr.
    const JsonValue* member(std::string_view key) const {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) {
                return &items[i];
            }
        }
        return nullptr;
    }
};

class JsonReader {
  public:
    // The one value `text` holds, with white space around it; nothing when it is not JSON.
    static std::optional<JsonValue> read(std::string_view text) {
        JsonReader reader(text);
        JsonValue value;
        reader.space();
        if (!reader.value(value, 0)) {
            return std::nullopt;
        }
        reader.space();
        if (reader.at_ != text.size()) {
            return std::nullopt;
        }
        return value;
    }

  private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    static constexpr int kDeepest = 32;

    bool more() const { return at_ < text_.size(); }
    char peek() const { return more() ? text_[at_] : '\0'; }
    bool take(char c) {
        if (peek() != c || !more()) {
            return false;
        }
        ++at_;
        return true;
    }
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) {
            return false;
        }
        at_ += w.size();
        return true;
    }
    void space() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++at_;
        }
    }
    static bool digit(char c) { return c >= '0' && c <= '9'; }
    bool digits() {
        const std::size_t from = at_;
        while (more() && digit(peek())) {
            ++at_;
        }
        return at_ > from;
    }

    bool value(JsonValue& v, int depth) {
        if (depth > kDeepest) {
            return false;
        }
        switch (peek()) {
        case '{':
            return object(v, depth);
        case '[':
            return array(v, depth);
        case '"':
            v.kind = JsonValue::Kind::String;
            return string(v.text);
        case 't':
            v.kind = JsonValue::Kind::Boolean;
            v.boolean = true;
            return word("true");
        case 'f':
            v.kind = JsonValue::Kind::Boolean;
            return word("false");
        case 'n':
            v.kind = JsonValue::Kind::Null;
            return word("null");
        default:
            return number(v);
        }
    }

    bool object(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Object;
        take('{');
        space();
        if (take('}')) {
            return true;
        }
        while (true) {
            std::string key;
            JsonValue member;
            space();
            if (!string(key)) {
                return false;
            }
            space();
            if (!take(':')) {
                return false;
            }
            space();
            if (!value(member, depth + 1)) {
                return false;
            }
            v.keys.push_back(std::move(key));
            v.items.push_back(std::move(member));
            space();
            if (take('}')) {
                return true;
            }
            if (!take(',')) {
                return false;
            }
        }
    }

    bool array(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Array;
        take('[');
        space();
        if (take(']')) {
            return true;
        }
        while (true) {
            JsonValue item;
            space();
            if (!value(item, depth + 1)) {
                return false;
            }
            v.items.push_back(std::move(item));
            space();
            if (take(']')) {
                return true;
            }
            if (!take(',')) {
                return false;
            }
        }
    }

    bool string(std::string& out) {
        if (!take('"')) {
            return false;
        }
        while (more()) {
            const char c = text_[at_++];
            if (c == '"') {
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (!more()) {
                return false;
            }
            const char e = text_[at_++];
            const std::string_view simple = "\"\\/bfnrt";
            const std::string_view meant = "\"\\/\b\f\n\r\t";
            if (const std::size_t k = simple.find(e); k != std::string_view::npos) {
                out += meant[k];
            } else if (e == 'u') {
                if (at_ + 4 > text_.size()) {
                    return false;
                }
                unsigned code = 0;
                const auto [end, error] =
                    std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
                if (error != std::errc() || end != text_.data() + at_ + 4) {
                    return false;
                }
                at_ += 4;
                out += '?'; // the checks never look inside such characters
            } else {
                return false;
            }
        }
        return false;
    }

    bool number(JsonValue& v) {
        const std::size_t from = at_;
        take('-');
        if (!take('0') && !digits()) {
            return false;
        }
        if (take('.') && !digits()) {
            return false;
        }
        if (take('e') || take('E')) {
            if (!take('+')) {
                take('-');
            }
            if (!digits()) {
                return false;
            }
        }
        v.kind = JsonValue::Kind::Number;
        const std::string digits(text_.substr(from, at_ - from));
        // strtod rather than from_chars: it gives subnormals and underflows their value, and
        // only an overflow to infinity is no number a double holds.
        v.number = std::strtod(digits.c_str(), nullptr);
        return std::isfinite(v.number);
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace quibrel::fuzz
