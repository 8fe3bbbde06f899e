#include <gtest/gtest.h>

#include <stdexcept>

#include "results/run_messages.h"

namespace quibrel {
namespace {

TEST(RunMessages, TextsCaptionsAndIcons) {
    const RunCheckMessage low = runCheckMessage(RunCheck::StartTooLow);
    EXPECT_EQ(low.text, "開始温度が小さすぎます\n\n   10 [K] 以上 ");
    EXPECT_EQ(low.caption, " 情報 < 計算上の問題 >");
    EXPECT_EQ(low.icon, MessageIcon::Warning);
    EXPECT_EQ(runCheckMessage(RunCheck::NegativeStart).icon, MessageIcon::Error);
    EXPECT_EQ(runCheckMessage(RunCheck::NegativeEnd).text, "絶対温度は負の値は取り得ません");
    EXPECT_EQ(runCheckMessage(RunCheck::NoDopant).caption, " エラー < パラメータの欠落 >");
    EXPECT_EQ(runCheckMessage(RunCheck::Intrinsic).icon, MessageIcon::Information);
    EXPECT_THROW(runCheckMessage(RunCheck::Passed), std::invalid_argument);
}

} // namespace
} // namespace quibrel
