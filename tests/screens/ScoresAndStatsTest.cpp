/*
 * Opens the score and statistics screens by touches and checks how the game's numbers are written
 * in their boxes, then that closing leads back.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

TEST(HighScores, ShowDollarsWithCentsCutNotRounded) {
    Harness h;
    auto& game = h.startToMenu();
    // 10.1 + 0.2 is stored just below 10.3, so a bare cut would show $10.29; 1234567.899 shows
    // that the cents are not rounded up to .90.
    game.scores = {1234567.899, 10.1 + 0.2, 0};
    h.touch("btn04");
    ASSERT_EQ(h.screen(), "scores");
    EXPECT_EQ(h.text("scoreBox01"), "$1,234,567.89");
    EXPECT_EQ(h.text("scoreBox02"), "$10.30");
    EXPECT_EQ(h.text("scoreBox03"), "$0.00");
    h.touch("closeBtn");
    EXPECT_EQ(h.screen(), "menu");
}

TEST(Statistics, ShowCountsAsWholeNumbersAndMoneyAsDollars) {
    Harness h;
    auto& game = h.startToMenu();
    // Entries 2 to 4 are money; 0, 1 and 5 are counts, shown without cents.
    game.stats[0] = 1234;
    game.stats[1] = 0;
    game.stats[2] = 10.1 + 0.2;
    game.stats[3] = 0.05;
    game.stats[4] = 1234.5;
    game.stats[5] = 1000000;
    h.touch("btn01");
    h.touch("btn04");
    ASSERT_EQ(h.screen(), "stats");
    const std::string expected[] = {"1,234", "0", "$10.30", "$0.05", "$1,234.50", "1,000,000"};
    for (int i = 0; i < 6; ++i) {
        const std::string row = "0" + std::to_string(i + 1);
        EXPECT_EQ(h.text("statBox" + row), expected[i]) << row;
        EXPECT_FALSE(h.text("label" + row).empty()) << row;
    }
    h.touch("backBtn");
    EXPECT_EQ(h.screen(), "gameMenu");
}

}  // namespace
