#include "commands/save_command.h"

#include "files/parameter_file.h"

namespace quibrel {

bool nothingToSave(const ParameterRecord& record) {
    return record.lines().empty();
}

bool saveParameterRecord(const std::filesystem::path& path, const ParameterRecord& record) {
    if (nothingToSave(record)) {
        return false;
    }
    writeParameterFile(path, record.text());
    return true;
}

} // namespace quibrel
