// The program's windows as the entry creates them.
#include <gtest/gtest.h>

#include "tests/ui/support/fake_dialogs.h"
#include "ui/program_windows.h"

namespace {

TEST(ProgramWindows, CreatesTheFourWindowsHiddenAndOnlyTheMainOneEndsTheProgram) {
    quibrel::ui::testing::FakeDialogs dialogs;
    {
        const quibrel::ui::ProgramWindows windows(dialogs);
        const std::pair<QWidget*, const char*> created[] = {
            {Form1, "Form1"}, {AboutBox, "AboutBox"}, {Form2, "Form2"}, {Form3, "Form3"}};
        for (const auto& [window, name] : created) {
            ASSERT_NE(window, nullptr) << name;
            EXPECT_EQ(window->objectName(), QString::fromLatin1(name));
            EXPECT_TRUE(window->isHidden()) << name;
            EXPECT_TRUE(window->isWindow()) << name;
            EXPECT_EQ(window->testAttribute(Qt::WA_QuitOnClose), window == Form1) << name;
        }
    }
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(AboutBox, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form3, nullptr);
}

} // namespace
