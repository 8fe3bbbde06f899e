// The question the window asks before anything else, which family of the OS it runs on, and
// the file named on the command line, opened only once the question is answered. Free of Qt:
// the window shows what it decides.
#pragma once

#include <filesystem>
#include <optional>

namespace quibrel::ui {

class OsFamilyGate {
  public:
    // The design's OsFamily: 1 (Windows 9x, the rich-text log) until the NT button is picked,
    // 2 (Windows NT, the plain log).
    static constexpr int kNineX = 1;
    static constexpr int kNt = 2;
    int family() const { return family_; }
    // An OS-family button picked (kNineX or kNt); the answer is not yet given.
    void choose(int family) { family_ = family; }

    // The design's ConfirmAnswer: the platform code of the last answer to "have you chosen?",
    // 6 (Yes) or 7 (No); 0 before any.
    int confirmAnswer() const { return confirmAnswer_; }
    bool confirmed() const { return confirmed_; }
    // The box answered: Yes confirms the family and gives the file kept for opening, once; No
    // leaves the question open.
    std::optional<std::filesystem::path> answer(bool yes);

    // A file to open: given back at once when the family is confirmed, else kept for the
    // confirmation (a later request replaces it) and nothing given back.
    std::optional<std::filesystem::path> requestOpen(const std::filesystem::path& path);

  private:
    int family_ = kNineX;
    int confirmAnswer_ = 0;
    bool confirmed_ = false;
    std::optional<std::filesystem::path> kept_;
};

} // namespace quibrel::ui
