#include "open_measured_command.h"

#include <istream>
#include <iterator>

#include "files/errors.h"
#include "files/file_messages.h"
#include "files/regular_file_buffer.h"

namespace quibrel {

std::string measuredFileText(const std::filesystem::path& path) {
    RegularFileBuffer buffer(path);
    std::istream stream(&buffer);
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        throw FileError(cannotReadText(path));
    }
    return text;
}

std::optional<MeasuredTable> measuredTableOf(std::string_view text,
                                             const ColumnMappingQuestion& ask) {
    const MeasuredHeader header = readMeasuredHeader(text);
    std::optional<std::vector<ColumnMapping>> mapping = knownMapping(header.names);
    if (!mapping) {
        mapping = ask(header);
        if (!mapping) {
            return std::nullopt;
        }
    }
    return readMeasuredTable(text, *mapping);
}

bool openMeasuredFile(const std::filesystem::path& path, const ColumnMappingQuestion& ask,
                      MeasuredData& data) {
    std::optional<MeasuredTable> table = measuredTableOf(measuredFileText(path), ask);
    if (!table) {
        return false;
    }
    data.show(path.filename().string(), std::move(*table));
    return true;
}

} // namespace quibrel
