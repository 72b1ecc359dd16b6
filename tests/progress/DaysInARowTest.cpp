// Several days in a row played by the bot through the real touches, with their
// results, level-ups and both ways on: after every day the store holds exactly the
// game in memory and the career totals grew by exactly the day's figures.

#include <gtest/gtest.h>

#include "progress/ResultsRules.h"
#include "tests/support/DayBot.h"
#include "tests/support/SavedGameFiles.h"

namespace {

using testing_support::DayBot;
using testing_support::DayDriver;
using testing_support::Harness;

TEST(DaysInARow, EachDayIsCreditedStoredAndCountedInTheCareerTotals) {
    Harness harness(11);
    DayDriver driver(harness);
    driver.toDayMenu();
    core::GameMain& game = driver.game();
    game.currentXP = 45;  // a level-up within the first day
    DayBot bot(harness, driver);
    driver.toStartWindow();

    constexpr int kDays = 4;
    for (int dayNumber = 1; dayNumber <= kDays; ++dayNumber) {
        SCOPED_TRACE(::testing::Message() << "day " << dayNumber);
        const progress::Stats before = game.stats;
        const double cashBefore = game.gameCash;
        driver.startPlay();
        ASSERT_TRUE(bot.playDay().ended);

        const day::RoundData& figures = game.roundData;
        progress::Stats expected = before;
        expected[progress::kStatOrdersServed] += figures[day::kOrdersServed];
        expected[progress::kStatDrinksSold] += game.drinkData.sold;
        expected[progress::kStatSales] += figures[day::kSales];
        expected[progress::kStatTips] += figures[day::kTips];
        expected[progress::kStatProfit] += figures[day::kProfit];
        expected[progress::kStatCustomersLost] += figures[day::kCustomersLost];
        for (std::size_t slot = 0; slot < expected.size(); ++slot) {
            EXPECT_NEAR(game.stats[slot], expected[slot], 1e-9) << "stats slot " << slot;
        }
        EXPECT_NEAR(game.gameCash - cashBefore, game.daySettlement.total(), 1e-9);
        EXPECT_EQ(testing_support::storedFields(harness.saveFolder()),
                  testing_support::savedFields(game))
            << "credited and stored before the count-out";

        ASSERT_TRUE(driver.toResultsButtons());
        EXPECT_EQ(game.currentDay, dayNumber + 1);
        EXPECT_EQ(testing_support::storedFields(harness.saveFolder()),
                  testing_support::savedFields(game));
        if (dayNumber == 1) {
            EXPECT_EQ(game.currentLevel, 2);
        }
        // On by the next-day button on odd days, through the day menu on even ones.
        if (dayNumber % 2 == 1) {
            harness.touch("resultsWindow/resetBtn");
        } else {
            bot.backToDayMenu();
            driver.toStartWindow();
        }
        ASSERT_EQ(harness.item("popUpWindow").stateName(), "bonusBoosts");
    }
}

}  // namespace
