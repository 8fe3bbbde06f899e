#include "regular_file_buffer.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors.h"
#include "file_messages.h"

namespace quibrel {

namespace {

bool isRegularFile(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

// Looking before opening keeps open() away from devices, where opening alone can act (a tape
// rewinds, a modem line is raised); the check on the open descriptor closes the race with a
// file swapped in between.
UniqueFd openRegularFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !isRegularFile(status)) {
        throw FileError(cannotOpenText(path));
    }
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0 || !isRegularFile(status)) {
        throw FileError(cannotOpenText(path));
    }
    return fd;
}

} // namespace

RegularFileBuffer::RegularFileBuffer(const std::filesystem::path& path)
    : path_(path), fd_(openRegularFile(path)) {}

RegularFileBuffer::int_type RegularFileBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    for (;;) {
        const ssize_t count = ::read(fd_.get(), buffer_.data(), buffer_.size());
        if (count > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
            return traits_type::to_int_type(*gptr());
        }
        if (count == 0) {
            return traits_type::eof();
        }
        if (errno != EINTR) {
            throw FileError(cannotReadText(path_));
        }
    }
}

} // namespace quibrel
