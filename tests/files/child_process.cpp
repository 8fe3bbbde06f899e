#include "child_process.h"

#include <csignal>
#include <exception>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quibrel::testing {

namespace {

constexpr unsigned kChildSeconds = 10;

bool becomeUnprivileged() {
    if (::geteuid() != 0) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 &&
           ::setuid(kUnprivilegedId) == 0;
}

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count <= 0) {
            return;
        }
        done += static_cast<std::size_t>(count);
    }
}

// Only async-signal-safe work would be strictly allowed after fork in a threaded parent; the
// test process has one thread, so the child may allocate and throw.
[[noreturn]] void runChild(int out, const std::function<std::string()>& body, ChildUser user) {
    ::alarm(kChildSeconds);
    std::string result;
    if (user == ChildUser::Unprivileged && !becomeUnprivileged()) {
        result = "could not give up root";
    } else {
        try {
            result = body();
        } catch (const std::exception& error) {
            result = std::string("unexpected exception: ") + error.what();
        } catch (...) {
            result = "unexpected exception";
        }
    }
    writeAll(out, result);
    ::_exit(0);
}

} // namespace

std::string runInChild(const std::function<std::string()>& body, ChildUser user) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return "pipe failed";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return "fork failed";
    }
    if (child == 0) {
        ::close(channel[0]);
        runChild(channel[1], body, user);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[512];
    for (;;) {
        const ssize_t count = ::read(channel[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        result.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return "child killed by signal " + std::to_string(WTERMSIG(status));
    }
    return result;
}

} // namespace quibrel::testing
