// The OS-family question and the file kept until it is answered, without any window.
#include <gtest/gtest.h>

#include <vector>

#include "ui/main_window/os_family_gate.h"

namespace quibrel::ui {
namespace {

using std::filesystem::path;

TEST(OsFamilyGate, AFileWaitsForAYesAndOpensOnce) {
    const struct {
        std::vector<bool> answers; // in order
        int confirmAnswer;
        bool opened; // the kept file given back by one of the answers
    } cases[] = {
        {{}, 0, false},           {{false}, 7, false},     {{true}, 6, true},
        {{false, true}, 6, true}, {{true, true}, 6, true}, // given back once only
    };
    for (const auto& c : cases) {
        OsFamilyGate gate;
        EXPECT_FALSE(gate.requestOpen(path("first.np")).has_value());
        EXPECT_FALSE(gate.requestOpen(path("second.np")).has_value()) << "the last one wins";
        int given = 0;
        for (const bool yes : c.answers) {
            if (const auto file = gate.answer(yes)) {
                EXPECT_EQ(*file, path("second.np"));
                ++given;
            }
        }
        EXPECT_EQ(gate.confirmAnswer(), c.confirmAnswer);
        EXPECT_EQ(given, c.opened ? 1 : 0);
    }
}

TEST(OsFamilyGate, OnceConfirmedAFileOpensAtOnce) {
    OsFamilyGate gate;
    EXPECT_EQ(gate.family(), OsFamilyGate::kNineX);
    gate.choose(OsFamilyGate::kNt);
    EXPECT_FALSE(gate.answer(true).has_value()) << "nothing was kept";
    EXPECT_EQ(gate.family(), OsFamilyGate::kNt);
    EXPECT_EQ(gate.requestOpen(path("later.np")), path("later.np"));
}

} // namespace
} // namespace quibrel::ui
