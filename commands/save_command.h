// Saving the parameter record: the inputs of the last run that got past its checks.
#pragma once

#include <filesystem>

#include "files/parameter_record.h"

namespace quibrel {

// Writes the record's lines, each ended by CR LF, as the file `path`: an empty record gives
// an empty file. The record never changes. Failures throw FileError (see writeParameterFile):
// "ファイル %s を作成できません" when the file cannot be created, and the old file is kept.
void saveParameterRecord(const std::filesystem::path& path, const ParameterRecord& record);

} // namespace quibrel
