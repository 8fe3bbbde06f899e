#include "commands/save_command.h"

#include "files/parameter_file.h"

namespace quibrel {

void saveParameterRecord(const std::filesystem::path& path, const ParameterRecord& record) {
    writeParameterFile(path, record.text());
}

} // namespace quibrel
