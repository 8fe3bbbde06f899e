// Two things a lecturer may take for faults and that the window keeps on purpose: a Run that
// stops with a message leaves the status bar as it was (so after an Open it still tells of the
// load), and a file whose level of a row is 0 leaves that row's check box as it was (so a row
// switched on before stays on, at "0", with its impurity's name).
#include <QComboBox>
#include <gtest/gtest.h>

#include "tests/ui/support/main_window_fixture.h"

namespace quibrel::ui::testing {
namespace {

const QString kLoaded = QStringLiteral("　ファイルの読み込みが終了しました。");

class LoadThenRefuse : public FileWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        confirmOsFamily(1);
    }
    // Si, one donor at 39 meV and 1E16, 10 K to 700 K by 1 K, no acceptor.
    void openDonorOnlyFile() {
        write(path("donor.np"),
              "10\r\n700\r\n1\r\n39\r\n0\r\n0\r\n0\r\n1E16\r\n0\r\n0\r\n0\r\n1\r\n");
        open(path("donor.np"));
    }
};

TEST_F(LoadThenRefuse, ARunStoppedByAMessageKeepsTheStatusOfTheLoad) {
    openDonorOnlyFile();
    ASSERT_EQ(window->statusPanelText(0), kLoaded);
    struct Stop {
        const char* what;
        std::function<void()> enter;
    };
    const Stop stops[] = {
        {"a negative start", [this] { setTemperatures("-5", "-1", "1"); }},
        {"no first row on", [this] { window->CheckBox1->setChecked(false); }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.what);
        stop.enter();
        dialogs.messages.clear();
        run();
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(window->statusPanelText(0), kLoaded);
    }
}

TEST_F(LoadThenRefuse, ADonorOnlyFileLeavesAnAcceptorRowThatIsOnAsItWas) {
    window->CheckBox3->setChecked(true);
    window->ComboBox3->setCurrentText(QStringLiteral("In"));
    window->ComboBox3Change();
    window->Edit7->setText(QStringLiteral("1e15"));
    ASSERT_EQ(window->Edit3->text(), QStringLiteral("16"));
    openDonorOnlyFile();
    EXPECT_TRUE(window->CheckBox3->isChecked());
    EXPECT_EQ(window->Edit3->text(), QStringLiteral("0"));
    EXPECT_EQ(window->Edit7->text(), QStringLiteral("0"));
    EXPECT_EQ(window->ComboBox3->currentText(), QStringLiteral("In"));
    EXPECT_TRUE(window->CheckBox1->isChecked());
    EXPECT_EQ(window->statusPanelText(0), kLoaded);
}

} // namespace
} // namespace quibrel::ui::testing
