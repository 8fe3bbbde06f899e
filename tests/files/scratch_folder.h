// A fresh folder for each test's real files, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace quibrel::testing {

inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The names in `folder`, hidden ones included: a leftover temporary file shows here.
inline std::set<std::string> entryNames(const std::filesystem::path& folder) {
    std::set<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        result.insert(entry.path().filename().string());
    }
    return result;
}

class ScratchFolder : public ::testing::Test {
  protected:
    // The process id keeps two build trees' test runs on one machine apart.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("quibrel-files-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // Tests leave read-only folders behind, which an ordinary user could not empty.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ignored)) {
            if (entry.symlink_status(ignored).type() == std::filesystem::file_type::directory) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
            }
        }
        std::filesystem::remove_all(dir, ignored);
    }

    // Writes `bytes` as the file `name` in the folder and returns its path.
    std::filesystem::path file(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

} // namespace quibrel::testing
