// A stream buffer reading a regular file that is opened without ever blocking.
#pragma once

#include <array>
#include <filesystem>
#include <streambuf>
#include <string>

#include "unique_fd.h"

namespace quibrel {

// Reads one regular file through the stream-buffer interface. Opening refuses, at once and
// without side effects, anything that is not a regular file (a FIFO with no writer, a device,
// a folder, a socket): FileError "ファイル %s を開けません". The descriptor stays non-blocking,
// so a /proc or /sys file that has nothing to give fails instead of waiting. A failed read
// throws FileError "ファイル %s を読み込めません" out of the reading call; the end of the file
// is the usual eof.
class RegularFileBuffer final : public std::streambuf {
  public:
    explicit RegularFileBuffer(const std::filesystem::path& path);

  protected:
    int_type underflow() override;

  private:
    std::filesystem::path path_;
    UniqueFd fd_;
    std::array<char, 512> buffer_{};
};

} // namespace quibrel
