#include "json_text.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "number_format.h"

namespace quibrel {

std::string jsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    return FormatShortest(value, ExponentStyle::Bare);
}

std::string jsonNumber(const std::optional<double>& value) {
    return value ? jsonNumber(*value) : std::string("null");
}

JsonDocument jsonValue(const std::optional<double>& value) {
    return value ? JsonDocument(*value) : JsonDocument(nullptr);
}

namespace {

// nlohmann's own forms for everything but doubles, whose digits it chooses otherwise.
std::string scalarText(const JsonDocument& value) {
    if (value.is_number_float()) {
        return jsonNumber(value.get<double>());
    }
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::size_t currentColumn(const std::string& text) {
    const std::size_t lineEnd = text.rfind('\n');
    return lineEnd == std::string::npos ? text.size() : text.size() - lineEnd - 1;
}

std::size_t indentOfLine(const std::string& text) {
    const std::size_t lineEnd = text.rfind('\n');
    const std::size_t start = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    const std::size_t firstNonSpace = text.find_first_not_of(' ', start);
    return (firstNonSpace == std::string::npos ? text.size() : firstNonSpace) - start;
}

std::string lineBreak(std::size_t indent) {
    return '\n' + std::string(indent, ' ');
}

class LaidOutText {
  public:
    explicit LaidOutText(const JsonLayout& layout) : layout_(layout) {}

    void write(const JsonDocument& value) {
        if (value.is_object()) {
            writeObject(value);
        } else if (value.is_array()) {
            writeArray(value);
        } else {
            text_ += scalarText(value);
        }
    }

    std::string taken() { return std::move(text_); }

  private:
    void writeObject(const JsonDocument& object) {
        text_ += '{';
        const std::size_t membersColumn = currentColumn(text_);
        bool first = true;
        for (const auto& [key, member] : object.items()) {
            if (!first) {
                text_ += ownLine(key) ? ',' + lineBreak(membersColumn) : std::string(", ");
            }
            first = false;
            text_ += scalarText(JsonDocument(key));
            text_ += ": ";
            write(member);
        }
        text_ += '}';
    }

    void writeArray(const JsonDocument& array) {
        const bool objects =
            !array.empty() && std::all_of(array.begin(), array.end(),
                                          [](const JsonDocument& v) { return v.is_object(); });
        const bool indented = objects && layout_.objects == JsonLayout::Objects::Indented;
        const std::size_t outerIndent = indentOfLine(text_);
        text_ += '[';
        const std::string separator = !objects   ? std::string(", ")
                                      : indented ? ',' + lineBreak(outerIndent + 2)
                                                 : ',' + lineBreak(currentColumn(text_));
        if (indented) {
            text_ += lineBreak(outerIndent + 2);
        }
        bool first = true;
        for (const JsonDocument& item : array) {
            if (!first) {
                text_ += separator;
            }
            first = false;
            write(item);
        }
        if (indented) {
            text_ += lineBreak(outerIndent);
        }
        text_ += ']';
    }

    bool ownLine(std::string_view key) const {
        const auto& names = layout_.membersOnTheirOwnLine;
        return std::find(names.begin(), names.end(), key) != names.end();
    }

    const JsonLayout& layout_;
    std::string text_;
};

} // namespace

std::string jsonText(const JsonDocument& document, const JsonLayout& layout) {
    LaidOutText text(layout);
    text.write(document);
    return text.taken();
}

} // namespace quibrel
