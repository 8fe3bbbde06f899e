// A file for a fuzz target to hand to code that opens files by path.
#pragma once

#include <string>
#include <string_view>

namespace quibrel::fuzz {

// A regular file holding the bytes last given to fill(), rewritten in memory for each input.
class ScratchFile {
  public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    void fill(std::string_view bytes);
    const std::string& path() const { return path_; }

  private:
    int fd_;
    std::string path_;
};

} // namespace quibrel::fuzz
