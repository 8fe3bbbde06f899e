#include <sys/mman.h>
#include <unistd.h>

#include "scratch_file.h"

#include "fuzz_checks.h"

namespace quibrel::fuzz {

// A memfd is a regular file that never touches the disk, so millions of inputs cost no I/O;
// /proc/self/fd/N opens it by path as a user's file would be.
ScratchFile::ScratchFile()
    : fd_(::memfd_create("quibrel-fuzz", MFD_CLOEXEC)),
      path_("/proc/self/fd/" + std::to_string(fd_)) {
    require(fd_ >= 0, "memfd_create");
}

ScratchFile::~ScratchFile() {
    ::close(fd_);
}

void ScratchFile::fill(std::string_view bytes) {
    require(::ftruncate(fd_, 0) == 0, "ftruncate");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        require(count > 0, "pwrite");
        done += static_cast<std::size_t>(count);
    }
}

} // namespace quibrel::fuzz
