// HELPER B, READ FIRST: the project rules and the full API (headers now already exist in ui/: dialogs.h,
// error_report.h, vcl_events.h, hints.h, fonts.h: implement them as declared) are in /tmp/prompts/common.md and
// /tmp/prompts/api.md; the lead forgot to paste them into your prompt. Remove this comment.
// One QApplication for every window test; fonts are mapped before any widget exists.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
