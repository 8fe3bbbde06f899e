#include "ui/main_window/os_family_gate.h"

#include <utility>

namespace quibrel::ui {

namespace {

// The platform's codes for the answers of a Yes/No box.
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

} // namespace

std::optional<std::filesystem::path> OsFamilyGate::answer(bool yes) {
    confirmAnswer_ = yes ? kAnswerYes : kAnswerNo;
    if (!yes) {
        return std::nullopt;
    }
    confirmed_ = true;
    return std::exchange(kept_, std::nullopt);
}

std::optional<std::filesystem::path> OsFamilyGate::requestOpen(const std::filesystem::path& path) {
    if (confirmed_) {
        return path;
    }
    kept_ = path;
    return std::nullopt;
}

} // namespace quibrel::ui
