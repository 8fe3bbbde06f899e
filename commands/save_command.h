// Saving the parameter record: the inputs of the last run that got past its checks.
#pragma once

#include <filesystem>

#include "files/parameter_record.h"

namespace quibrel {

// True when the record holds no lines: emptied by Clear, by a run stopped by its checks or
// by the intrinsic case. Such a file would not open again, so Save writes none.
bool nothingToSave(const ParameterRecord& record);

// Writes the record's lines, each ended by CR LF, as the file `path`, and returns true. When
// nothingToSave(record), writes nothing, leaves any file at `path` as it was and returns
// false. The record never changes. Failures throw FileError (see writeParameterFile):
// "ファイル %s を作成できません" when the file cannot be created, and the old file is kept.
bool saveParameterRecord(const std::filesystem::path& path, const ParameterRecord& record);

} // namespace quibrel
