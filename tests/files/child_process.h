// Running a check in a child process: for what must not touch the test process (a lowered
// file-size limit, another user id) or may block (a FIFO).
#pragma once

#include <functional>
#include <string>

namespace quibrel::testing {

enum class ChildUser {
    Same,
    // uid and gid 65534 (nobody) when the test runs as root, so that file permissions apply to
    // it as to anyone else; the same user otherwise.
    Unprivileged,
};

// The user id the Unprivileged child runs as when the test runs as root.
inline constexpr unsigned kUnprivilegedId = 65534;

// Runs `body` in a forked child and returns the text it returned (an exception escaping it is
// reported as "unexpected exception: ..."). A child that is killed, or that is still running
// after 10 s (it blocked), is reported as "child killed by signal N".
std::string runInChild(const std::function<std::string()>& body, ChildUser user);

} // namespace quibrel::testing
