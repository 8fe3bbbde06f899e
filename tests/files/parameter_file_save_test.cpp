#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "child_process.h"
#include "files/errors.h"
#include "files/parameter_file.h"
#include "scratch_folder.h"

namespace quibrel {
namespace {

namespace fs = std::filesystem;
using testing::ChildUser;
using testing::entryNames;
using testing::fileBytes;
using testing::runInChild;

const std::string kOldText = "20\r\n300\r\n1\r\n45\r\n0\r\n0\r\n0\r\n1E15\r\n0\r\n0\r\n0\r\n2\r\n";
const std::string kNewText =
    "10\r\n700\r\n1\r\n39\r\n0\r\n45\r\n0\r\n1E16\r\n0\r\n1E15\r\n0\r\n1\r\n";

// Hands `path` to the unprivileged user when the test runs as root, so that its permission
// bits, not root's override, decide what that user may do.
void giveAway(const fs::path& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(path.c_str(), testing::kUnprivilegedId, testing::kUnprivilegedId), 0);
    }
}

// The permission bits of `path` in octal, as ls and chmod show them.
std::string permissionBits(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return "missing";
    }
    std::ostringstream octal;
    octal << std::oct << (status.st_mode & 07777);
    return octal.str();
}

// The save's outcome as text: "saved", or the message of the FileError it threw.
std::string save(const fs::path& path, const std::string& text) {
    try {
        writeParameterFile(path, text);
        return "saved";
    } catch (const FileError& error) {
        return error.what();
    }
}

// Everything in the folder tree, without following links: the kind of each entry and the bytes
// of each regular file, so any change or leftover shows.
void addSnapshot(const fs::path& folder, const fs::path& relative,
                 std::map<std::string, std::string>& entries) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path name = relative / entry.path().filename();
        const fs::file_status status = fs::symlink_status(entry.path());
        if (fs::is_symlink(status)) {
            entries[name.string()] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status)) {
            entries[name.string()] = "file " + fileBytes(entry.path());
        } else if (fs::is_directory(status)) {
            entries[name.string()] = "folder";
            addSnapshot(entry.path(), name, entries);
        } else {
            entries[name.string()] = "other " + std::to_string(static_cast<int>(status.type()));
        }
    }
}

std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> entries;
    addSnapshot(dir, {}, entries);
    return entries;
}

class SaveParameterFile : public testing::ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        giveAway(dir);
    }
};

struct RefusedSave {
    const char* name;
    std::function<fs::path(const fs::path& dir)> prepare; // returns the target
    std::function<void()> limit;                          // run in the child before saving
    const char* message;                                  // after "ファイル <target> "
};

TEST_F(SaveParameterFile, RefusalsAndFailuresLeaveEverythingAsItWas) {
    const auto oldFile = [](const fs::path& path, mode_t mode) {
        std::ofstream(path, std::ios::binary) << kOldText;
        fs::permissions(path, static_cast<fs::perms>(mode));
        giveAway(path);
        return path;
    };
    const RefusedSave cases[] = {
        {"read-only file",
         [&](const fs::path& d) { return oldFile(d / "old.np", 0444); },
         {},
         "を作成できません"},
        {"read-only folder",
         [&](const fs::path& d) {
             fs::create_directory(d / "locked");
             const fs::path target = oldFile(d / "locked" / "old.np", 0644);
             fs::permissions(d / "locked", static_cast<fs::perms>(0555));
             giveAway(d / "locked");
             return target;
         },
         {},
         "を作成できません"},
        {"FIFO",
         [](const fs::path& d) {
             ::mkfifo((d / "pipe.np").c_str(), 0666);
             return d / "pipe.np";
         },
         {},
         "を作成できません"},
        {"device behind a link",
         [](const fs::path& d) {
             fs::create_symlink("/dev/null", d / "null.np");
             return d / "null.np";
         },
         {},
         "を作成できません"},
        {"folder",
         [](const fs::path& d) {
             fs::create_directory(d / "folder.np");
             return d / "folder.np";
         },
         {},
         "を作成できません"},
        {"missing folder",
         [](const fs::path& d) { return d / "missing" / "new.np"; },
         {},
         "を作成できません"},
        {"link loop",
         [](const fs::path& d) {
             fs::create_symlink("b.np", d / "a.np");
             fs::create_symlink("a.np", d / "b.np");
             return d / "a.np";
         },
         {},
         "を作成できません"},
        {"file-size limit", [&](const fs::path& d) { return oldFile(d / "old.np", 0644); },
         [] {
             // Ignored, SIGXFSZ turns a write past the limit into EFBIG instead of killing.
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit eightBytes{8, 8};
             ::setrlimit(RLIMIT_FSIZE, &eightBytes);
         },
         "に書き込めません"},
    };
    for (const RefusedSave& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path caseDir = dir / c.name;
        fs::create_directory(caseDir);
        giveAway(caseDir);
        const fs::path target = c.prepare(caseDir);
        const auto before = snapshot(caseDir);
        const std::string outcome = runInChild(
            [&] {
                if (c.limit) {
                    c.limit();
                }
                return save(target, kNewText);
            },
            ChildUser::Unprivileged);
        EXPECT_EQ(outcome, "ファイル " + target.string() + " " + c.message);
        EXPECT_EQ(snapshot(caseDir), before);
    }
}

TEST_F(SaveParameterFile, KeepsThePermissionBitsOfTheFileItReplaces) {
    for (const mode_t mode : std::initializer_list<mode_t>{0600, 0640, 0664, 0700}) {
        const fs::path path = dir / "run.np";
        std::ofstream(path, std::ios::binary) << kOldText;
        fs::permissions(path, static_cast<fs::perms>(mode));
        giveAway(path);
        const std::string outcome = runInChild(
            [&] {
                const std::string saved = save(path, kNewText);
                return saved + " " + permissionBits(path);
            },
            ChildUser::Unprivileged);
        std::ostringstream octal;
        octal << std::oct << mode;
        EXPECT_EQ(outcome, "saved " + octal.str());
        EXPECT_EQ(fileBytes(path), kNewText);
        EXPECT_EQ(entryNames(dir), std::set<std::string>{"run.np"});
        fs::remove(path);
    }
}

TEST_F(SaveParameterFile, NewFileTakesTheUmask) {
    const fs::path path = dir / "new.np";
    const std::string outcome = runInChild(
        [&] {
            ::umask(027);
            const std::string saved = save(path, kNewText);
            return saved + " " + permissionBits(path);
        },
        ChildUser::Unprivileged);
    EXPECT_EQ(outcome, "saved 640");
}

TEST_F(SaveParameterFile, RootKeepsTheOwnerAndGroup) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    const fs::path path = file("theirs.np", kOldText);
    fs::permissions(path, static_cast<fs::perms>(0640));
    ASSERT_EQ(::chown(path.c_str(), testing::kUnprivilegedId, testing::kUnprivilegedId + 1), 0);
    ASSERT_EQ(save(path, kNewText), "saved");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, testing::kUnprivilegedId);
    EXPECT_EQ(status.st_gid, testing::kUnprivilegedId + 1);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(fileBytes(path), kNewText);
}

TEST_F(SaveParameterFile, SavesThroughSymbolicLinksToTheFileTheyName) {
    fs::create_directory(dir / "runs");
    const fs::path real = file("runs/a.np", kOldText);
    fs::create_symlink("runs/a.np", dir / "current.np");           // relative
    fs::create_symlink("current.np", dir / "latest.np");           // a link to a link
    fs::create_symlink(dir / "runs" / "b.np", dir / "planned.np"); // names a missing file

    ASSERT_EQ(save(dir / "latest.np", kNewText), "saved");
    EXPECT_EQ(fileBytes(real), kNewText);
    EXPECT_EQ(fs::read_symlink(dir / "latest.np"), "current.np");
    EXPECT_EQ(fs::read_symlink(dir / "current.np"), "runs/a.np");

    ASSERT_EQ(save(dir / "planned.np", kOldText), "saved");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "planned.np")));
    EXPECT_EQ(fileBytes(dir / "runs" / "b.np"), kOldText);

    EXPECT_EQ(entryNames(dir),
              (std::set<std::string>{"current.np", "latest.np", "planned.np", "runs"}));
    EXPECT_EQ(entryNames(dir / "runs"), (std::set<std::string>{"a.np", "b.np"}));
}

TEST_F(SaveParameterFile, PathInTheMessageIsEscaped) {
    const fs::path target = dir / "\x1B[2J" / "x\x07.np";
    EXPECT_EQ(save(target, kNewText),
              "ファイル " + dir.string() + "/\\x1B[2J/x\\x07.np を作成できません");
}

} // namespace
} // namespace quibrel
