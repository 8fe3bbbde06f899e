// Taking the numbers away: the results of the last sweep saved as a CSV file.
#pragma once

#include <filesystem>
#include <span>

#include "engine/sweep.h"
#include "transport/transport_rows.h"

namespace quibrel {

// Writes the header and `rows` as CSV (see results/csv_text.h), exactly what
// `quibrel-sweep --csv` prints for the same sweep, through the safe writer: FileError
// "ファイル %s を作成できません" or "ファイル %s に書き込めません", the old file kept.
void exportResultsCsv(const std::filesystem::path& path, std::span<const ResultRow> rows);

// The transport of a sweep as CSV (see results/transport_csv_text.h), exactly what
// `quibrel-sweep --transport` prints for the same sweep and Hall factor; errors as above.
void exportTransportCsv(const std::filesystem::path& path, std::span<const TransportRow> rows);

// `path` with ".csv" added when its file name has no extension; otherwise `path` itself.
std::filesystem::path withCsvExtension(const std::filesystem::path& path);

} // namespace quibrel
