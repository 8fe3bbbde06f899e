#include "commands/export_command.h"

#include "files/file_replacement.h"
#include "results/csv_text.h"
#include "results/transport_csv_text.h"

namespace quibrel {

void exportResultsCsv(const std::filesystem::path& path, std::span<const ResultRow> rows) {
    replaceFileContents(path, csvText(rows));
}

void exportTransportCsv(const std::filesystem::path& path, std::span<const TransportRow> rows) {
    replaceFileContents(path, transportCsvText(rows));
}

std::filesystem::path withCsvExtension(const std::filesystem::path& path) {
    if (path.has_extension() || !path.has_filename()) {
        return path;
    }
    std::filesystem::path named = path;
    named += ".csv";
    return named;
}

} // namespace quibrel
