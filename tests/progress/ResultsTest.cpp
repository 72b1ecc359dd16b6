// The end of a day as the player meets it: the day's figures settled and credited,
// the results counted out, experience and level-ups, and the career's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/Android_AdMob.h"
#include "core/GameMain.h"
#include "core/GameTables.h"
#include "platform/TempFolder.h"
#include "progress/ResultsRules.h"
#include "tests/round/PlayedDay.h"
#include "tests/support/CaseNames.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using testing_support::Harness;
using testing_support::PlayedDay;

// ---- the rules ----

struct BonusCase {
    int served, lost;
    bool boost;
    double bonus;
};

TEST(DaySettlementRules, CustomerBonusAndExperience) {
    // Without the boost one lost customer costs the whole bonus: 4 served and 0 lost gives 5, or
    // 1.25 each, but 5 served and 1 lost gives 0. With the boost a loss only lowers the rate: 8.75
    // for 5 served is 1.75 each, against 2.00 each when nobody is lost.
    const BonusCase bonuses[] = {
        {0, 0, false, 0}, {5, 1, false, 0},   {5, 1, true, 8.75},
        {4, 0, false, 5}, {4, 0, true, 8.00}, {0, 0, true, 0},
    };
    for (const BonusCase& c : bonuses) {
        EXPECT_DOUBLE_EQ(progress::customerBonus(c.served, c.lost, c.boost), c.bonus)
            << c.served << " served, " << c.lost << " lost, boost " << c.boost;
    }
    // The arguments are served, lost, drinks and level. Points are served less lost, not below 0,
    // plus 2 a drink, and the sum doubles from level 50: 7 served, 2 lost and 1 drink at level 60
    // give (5 + 2) * 2 = 14.
    EXPECT_EQ(progress::dayExperience(0, 0, 0, 1), 0);
    EXPECT_EQ(progress::dayExperience(5, 1, 0, 1), 4);
    EXPECT_EQ(progress::dayExperience(2, 3, 3, 49), 6);  // fewer served than lost: drinks only
    EXPECT_EQ(progress::dayExperience(2, 3, 3, 50), 12);
    EXPECT_EQ(progress::dayExperience(7, 2, 1, 60), 14);
}

// The cash passed in includes the tips, so sales are 50 - 3 = 47. Profit takes in one of the two
// bonuses of 5 and comes to 42.5, while the total takes in both and comes to 47.5.
TEST(DaySettlementRules, TheGoalIsMetAtExactlyTheGoalAndTheTotalIsWhatIsCredited) {
    const day::GoalData goal{5, 50, 5};
    const day::RoundData figures{4, 0, 0, 3, 12.5, 0};
    const progress::DaySettlement met = progress::settleDay(figures, 50, goal, 0, 1, false);
    EXPECT_TRUE(met.goalMet);
    EXPECT_DOUBLE_EQ(met.roundData[day::kSales], 47);
    EXPECT_DOUBLE_EQ(met.roundData[day::kProfit], 50 - 12.5 + 5);
    EXPECT_DOUBLE_EQ(met.total(), 50 - 12.5 + 5 + 5);

    // One cent short of 50 loses the goal bonus alone. The customer bonus for 4 served and none
    // lost stays, so the total is 42.49.
    const progress::DaySettlement missed = progress::settleDay(figures, 49.99, goal, 0, 1, false);
    EXPECT_FALSE(missed.goalMet);
    EXPECT_DOUBLE_EQ(missed.goalBonus, 0);
    EXPECT_DOUBLE_EQ(missed.total(), 49.99 - 12.5 + 5);
}

// insertHighScore changes the table it is given and returns the place taken, 1 to 3, or 0 when the
// score does not enter. A score equal to an entry pushes that entry down: 300 into 500, 300, 200
// takes place 2 and the 200 drops out.
TEST(HighScoreRules, ATieGoesAboveAndALowScoreLeavesTheTable) {
    struct Case {
        progress::HighScores before;
        double cash;
        int place;
        progress::HighScores after;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, 1, {0, 0, 0}},  // the first career always takes first place
        {{500, 300, 200}, 500, 1, {500, 500, 300}},
        {{500, 300, 200}, 300, 2, {500, 300, 300}},
        {{500, 300, 200}, 250, 3, {500, 300, 250}},
        {{500, 300, 200}, 199.99, 0, {500, 300, 200}},
    };
    for (const Case& c : cases) {
        // Works on a copy, because the insertion writes into the table and the case must keep its
        // starting values.
        progress::HighScores scores = c.before;
        EXPECT_EQ(progress::insertHighScore(scores, c.cash), c.place) << c.cash;
        EXPECT_EQ(scores, c.after) << c.cash;
    }
}

TEST(LevelUpRules, TheWholeChainIsWorkedOutAtOnce) {
    const core::XpLevels xp = core::buildXpLevels();
    const std::vector<int> freeTreats = core::buildFreeTreats();
    const std::vector<int> freeCoins = core::buildFreeCoins();
    const progress::LevelTables tables{
        .xpLevels = xp, .maxLevel = 100, .freeTreats = freeTreats, .freeCoins = freeCoins};
    // The points in store, the points the day adds and the level before it, then the expected
    // outcome. Each fill is one run of the experience bar, as fractions of the need of the level
    // it belongs to, so a chain has one fill per level passed and a last one for the remainder.
    struct Case {
        const char* name;
        int xp, gained, level;
        progress::LevelUps after;
    };
    using Fills = std::vector<progress::BarFill>;
    // In the chain from level 10 the store reaches 499 + 1002 = 1501. Levels 10, 11 and 12 take
    // 500 each, which leaves 1 point at level 13 and a last fill up to 1/500. Only the reward of
    // the final level is given. A chain that reaches level 100 stops there, keeps its surplus
    // (109999 - 50000 = 59999) and has no fill for the remainder. A store of 260 against a need of
    // 50 starts its bar at 1, not at 5.2.
    const Case cases[] = {
        {"no level", 10, 5, 1, {.levels = {}, .level = 1, .xp = 15, .fills = Fills{{0.2, 0.3}}}},
        {"exactly the need",
         40,
         10,
         1,
         {.levels = {2}, .level = 2, .xp = 0, .fills = Fills{{0.8, 1}, {0, 0}}}},
        {"10 to 13: level 13's coin, not level 11's treat",
         499,
         1002,
         10,
         {.levels = {11, 12, 13},
          .level = 13,
          .xp = 1,
          .freeCoin = true,
          .fills = Fills{{0.998, 1}, {0, 1}, {0, 1}, {0, 1.0 / 500}}}},
        {"a free treat",
         2499,
         1,
         26,
         {.levels = {27},
          .level = 27,
          .xp = 0,
          .freeTreat = true,
          .fills = Fills{{0.9996, 1}, {0, 0}}}},
        {"level 99 to the career's end",
         49990,
         10,
         99,
         {.levels = {100}, .level = 100, .xp = 0, .careerEnds = true, .fills = Fills{{0.9998, 1}}}},
        {"the career ends on the first level a chain reaches it",
         49999,
         60000,
         99,
         {.levels = {100},
          .level = 100,
          .xp = 59999,
          .careerEnds = true,
          .fills = Fills{{0.99998, 1}}}},
        {"a store beyond its need passes its levels on a day that earns nothing",
         260,
         0,
         4,
         {.levels = {5, 6}, .level = 6, .xp = 10, .fills = Fills{{1, 1}, {0, 1}, {0, 0.05}}}},
    };
    for (const Case& c : cases) {
        const progress::LevelUps got = progress::levelUps(c.xp, c.gained, c.level, tables);
        EXPECT_EQ(got.levels, c.after.levels) << c.name;
        EXPECT_EQ(got.level, c.after.level) << c.name;
        EXPECT_EQ(got.xp, c.after.xp) << c.name;
        EXPECT_EQ(got.careerEnds, c.after.careerEnds) << c.name;
        EXPECT_EQ(got.freeTreat, c.after.freeTreat) << c.name;
        EXPECT_EQ(got.freeCoin, c.after.freeCoin) << c.name;
        // The sizes must agree before the loop indexes both lists, so a mismatch ends the test
        // here.
        ASSERT_EQ(got.fills.size(), c.after.fills.size()) << c.name;
        for (std::size_t i = 0; i < got.fills.size(); ++i) {
            EXPECT_NEAR(got.fills[i].from, c.after.fills[i].from, 1e-12) << c.name << " fill " << i;
            EXPECT_NEAR(got.fills[i].to, c.after.fills[i].to, 1e-12) << c.name << " fill " << i;
        }
    }
}

// ---- a day's end, played ----

struct DayFigures {
    // Cash is the day's whole takings with the tips inside it. The zero defaults let a test name
    // only the figures it depends on.
    int served = 0, lost = 0;
    double cash = 0, tips = 0, costs = 0;
};

// Plays the set-up day untouched to its last second, gives it these figures as if
// play had made them, and lets the clock end it.
void endDayWith(PlayedDay& d, const DayFigures& f) {
    // The figures go in when the clock has run out but the results are not up yet. Set earlier,
    // they could still be changed by the play to come; set later, the day would already be
    // settled. The ASSERT checks need a function returning void, and on failure they leave this
    // function, not the calling test.
    d.toStartWindow();
    d.startPlay();
    while (d.game.gameTime > 0) d.h.advance(1000);
    ASSERT_FALSE(d.h.item("resultsWindow").visible());
    // The two zero slots are sales and profit, which the settlement works out itself from the
    // cash, the tips and the costs.
    d.game.roundData = {
        static_cast<double>(f.served), static_cast<double>(f.lost), 0, f.tips, f.costs, 0};
    d.game.roundCash = f.cash;
    // One more second past zero is what makes the game end the day and credit it.
    d.h.advance(1000);
    ASSERT_TRUE(d.h.item("resultsWindow").visible());
}

// The results lines that appear one after another. linesShown counts the visible ones, so 9 means
// the count-out is complete.
constexpr const char* kLines[] = {"completeBox",  "incompleteBox", "salesBox",
                                  "tipsBox",      "costBox",       "customerBonusBox",
                                  "goalBonusBox", "totalBox",      "xpBox"};

int linesShown(PlayedDay& d) {
    int shown = 0;
    for (const char* line : kLines) {
        shown += d.h.item(std::string("resultsWindow/") + line).visible() ? 1 : 0;
    }
    return shown;
}

TEST(DayEnd, CreditsTheTotalLineAndKeepsTheCreditedDayWhileTheResultsCountOut) {
    PlayedDay d;
    // A total from earlier days shows that the day is added to the career, 10 + 4 = 14, and does
    // not replace it.
    d.game.stats[progress::kStatOrdersServed] = 10;
    // 60 of cash less 12.50 of costs, plus 5 for customers and 5 for the goal, makes the total of
    // 57.50. Added to the 100 a new game starts with, that gives the 157.50 checked below.
    endDayWith(d, {.served = 4, .lost = 0, .cash = 60, .tips = 3, .costs = 12.5});
    const std::string r = "resultsWindow/";
    EXPECT_EQ(d.h.text(r + "dayBox"), "DAY: 1");
    EXPECT_EQ(d.h.text(r + "goalBox"), "GOAL: $50");
    EXPECT_EQ(d.h.text(r + "completeBox"), "4");
    EXPECT_EQ(d.h.text(r + "incompleteBox"), "0");
    EXPECT_EQ(d.h.text(r + "salesBox"), "$57.00");
    EXPECT_EQ(d.h.text(r + "tipsBox"), "$3.00");
    EXPECT_EQ(d.h.text(r + "costBox"), "$12.50");
    EXPECT_EQ(d.h.text(r + "customerBonusBox"), "$5.00");
    EXPECT_EQ(d.h.text(r + "goalBonusBox"), "$5.00");
    EXPECT_EQ(d.h.text(r + "totalBox"), "$57.50");
    EXPECT_EQ(d.h.text(r + "xpBox"), "4");
    EXPECT_DOUBLE_EQ(d.game.gameCash, 157.5);
    EXPECT_EQ(d.h.text(r + "totalCashBox"), "TOTAL CASH:\n$157.50");
    EXPECT_EQ(d.game.currentXP, 4);
    // Sales are 60 - 3 = 57. Profit is 60 - 12.50 + 5 = 52.50, one bonus short of the total line.
    const progress::Stats expected{14, 0, 57, 3, 52.5, 0};
    EXPECT_EQ(d.game.stats, expected);

    // The game closed now, while the lines count out, loses nothing of the day.
    {
        Harness reopened(7, d.h.saveFolder());
        core::GameMain& game = reopened.startToMenu();
        EXPECT_DOUBLE_EQ(game.gameCash, 157.5);
        EXPECT_EQ(game.currentXP, 4);
        EXPECT_EQ(game.stats, expected);
        // Money, points and totals are stored at the credit, but the day number moves on only once
        // the buttons show. A restart during the count-out therefore finds day 1 with its earnings
        // already in.
        EXPECT_EQ(game.currentDay, 1);
    }
    ASSERT_TRUE(d.driver.toResultsButtons());
    EXPECT_EQ(d.game.currentDay, 2);
    Harness reopened(7, d.h.saveFolder());
    EXPECT_EQ(reopened.startToMenu().currentDay, 2);
}

TEST(DayEnd, LinesCountOutToADrumRollAndATapShowsThemAllAtOnce) {
    PlayedDay d;
    // 3 served less 1 lost gives 2 points, enough to set the bar moving at the end of the
    // count-out.
    endDayWith(d, {.served = 3, .lost = 1, .cash = 20});
    // Drops the sounds of the day itself, so that the counts below cover the count-out alone.
    d.newSounds();
    EXPECT_EQ(linesShown(d), 0);
    d.h.advance(500);  // the window's fade
    EXPECT_EQ(linesShown(d), 1);
    std::vector<std::string> sounds = d.newSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "music:drumroll@0"), 1);
    d.h.advance(100);
    EXPECT_EQ(linesShown(d), 2);
    d.h.advance(100);
    EXPECT_EQ(linesShown(d), 3);

    // The tap replaces the remaining steps: the other six lines show together, the drum roll stops
    // and its closing sound plays once.
    d.h.touch("resultsWindow");
    EXPECT_EQ(linesShown(d), 9);
    EXPECT_FALSE(d.h.audio().musicPlaying());
    sounds = d.newSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "drumrollEnd"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "xpUp"), 1);  // 2 points: the bar fills

    // The cancelled line steps never run, and a later tap does nothing.
    d.h.advance(1000);
    d.h.touch("resultsWindow");
    EXPECT_EQ(linesShown(d), 9);
    sounds = d.newSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "drumrollEnd"), 0);
}

TEST(DayEnd, ADayWithoutExperienceGoesStraightToTheButtonsAndSoundOffMeansNoDrumRoll) {
    PlayedDay d;
    d.game.music = 2;
    // With nobody served the points are 0, so no bar fill or level-up stands between the last line
    // and the buttons.
    endDayWith(d, {.served = 0, .lost = 2, .cash = 0});
    d.newSounds();
    // The first line shows when the fade ends at 500 ms and the other eight follow 100 ms apart,
    // so the ninth is up at 1300 ms.
    d.h.advance(500 + 8 * 100);  // the fade and the count-out
    EXPECT_EQ(linesShown(d), 9);
    EXPECT_EQ(d.h.text("resultsWindow/xpBox"), "0");
    EXPECT_EQ(d.h.text("resultsWindow/customerBonusBox"), "$0.00");
    EXPECT_EQ(d.h.text("resultsWindow/goalBonusBox"), "$0.00");
    EXPECT_TRUE(d.h.item("resultsWindow/homeBtn").visible());
    EXPECT_TRUE(d.h.sounds().empty());  // no drum roll, no bar, all sound off
    EXPECT_EQ(d.game.currentDay, 2);
}

TEST(DayEnd, TheNextDayButtonLeadsStraightIntoTheNextDaysSetUp) {
    PlayedDay d;
    endDayWith(d, {.served = 1, .cash = 10});
    ASSERT_TRUE(d.driver.toResultsButtons());
    d.h.touch("resultsWindow/resetBtn");
    EXPECT_EQ(d.h.screen(), "game");
    EXPECT_FALSE(d.h.item("resultsWindow").visible());
    EXPECT_TRUE(d.h.item("popUpWindow").visible());
    EXPECT_EQ(d.h.item("popUpWindow").stateName(), "bonusBoosts");
    EXPECT_EQ(d.h.text("popUpWindow/goalBox"), "DAY 2 GOAL: $50");
    // Leaving the results also takes the touch handler off the button, so nothing stays attached
    // to the hidden window.
    EXPECT_TRUE(d.h.item("resultsWindow/resetBtn").touches(platform::TouchKind::Down).empty());
}

// ---- level-ups ----

struct LevelUpCase {
    const char* name;
    // The gained points are played as customers served. With none lost, no drinks and a level
    // below 50, each one is worth exactly one point.
    int level, xp, gained;
    int treats;
    int levelAfter, xpAfter;
    // The layout is the pop-up's state name and the message is its first unlock text. An empty
    // message means that text is not checked.
    std::string layout, message;
    int treatsAfter, coinsGained;
};

class LevelUps : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(LevelUps, TheFinalLevelOfAChainPopsUpWithItsNewsAndItsReward) {
    const LevelUpCase& c = GetParam();
    PlayedDay d;
    d.game.currentLevel = c.level;
    d.game.currentXP = c.xp;
    d.game.treats = c.treats;
    // Kept from before the day, because a new game already holds coins and only the gain is of
    // interest.
    const int coins = d.game.gameCoins;
    endDayWith(d, {.served = c.gained, .cash = 1});
    ASSERT_TRUE(d.driver.toResultsButtons());
    EXPECT_EQ(d.game.currentLevel, c.levelAfter);
    EXPECT_EQ(d.game.currentXP, c.xpAfter);
    EXPECT_EQ(d.game.treats, c.treatsAfter);
    EXPECT_EQ(d.game.gameCoins, coins + c.coinsGained);

    const std::string popUp = "resultsWindow/levelUpWindow/popUp";
    d.h.advance(3000);  // the pop-up has grown in
    EXPECT_TRUE(d.h.item("resultsWindow/levelUpWindow").visible());
    EXPECT_DOUBLE_EQ(d.h.item(popUp).alpha(), 1);
    EXPECT_DOUBLE_EQ(d.h.item(popUp).scaleX(), 1);
    EXPECT_EQ(d.h.item(popUp).stateName(), c.layout);
    EXPECT_EQ(d.h.text(popUp + "/levelBox"), "YOU ARE NOW LEVEL " + std::to_string(c.levelAfter));
    if (!c.message.empty()) {
        EXPECT_EQ(d.h.text(popUp + "/unlockBox01"), c.message);
    }

    // The buttons came while the pop-up still showed; OK closes it.
    EXPECT_TRUE(d.h.item("resultsWindow/homeBtn").visible());
    d.h.touch(popUp + "/okBtn");
    EXPECT_FALSE(d.h.item("resultsWindow/levelUpWindow").visible());
    Harness reopened(7, d.h.saveFolder());
    EXPECT_EQ(reopened.startToMenu().currentLevel, c.levelAfter);
}

// The step from level 26 to 27 is run twice for the treat limit: 3 treats become 4, while 99 stay
// 99 although the pop-up still announces one.
INSTANTIATE_TEST_SUITE_P(
    Chains, LevelUps,
    ::testing::Values(
        LevelUpCase{"ExactlyTheNeed", 1, 40, 10, 0, 2, 0, "powerItem",
                    "- POWER PIZZA ADDED -\nwhen tapped, automatically completes and serves one "
                    "active order",
                    0, 0},
        LevelUpCase{"ThreeLevelsAtOnce", 10, 499, 1002, 0, 13, 1, "oneLine",
                    "YOU'VE EARNED A FREE GAME COIN!", 0, 1},
        LevelUpCase{"TreatsStayAt99", 26, 2499, 1, 99, 27, 0, "oneLine",
                    "YOU'VE EARNED A FREE TREAT!", 99, 0},
        LevelUpCase{"AFreeTreat", 26, 2499, 1, 3, 27, 0, "oneLine", "YOU'VE EARNED A FREE TREAT!",
                    4, 0},
        LevelUpCase{"PlainLevel", 4, 49, 1, 0, 5, 0, "plain", "", 0, 0},
        LevelUpCase{"TwoLines", 6, 199, 1, 0, 7, 0, "twoLines", "NEW RECIPE AVAILABLE!", 0, 0}),
    testing_support::CaseName());

// A copy of the save folder as a process killed at this moment leaves it, started
// again to its main menu.
struct Restarted {
    // Declared before the harness so that it is destroyed after it, since members go in reverse
    // order. The game pointer is borrowed from the harness and is good only as long as this object
    // lives.
    platform::TempFolder folder;
    std::unique_ptr<Harness> h;
    core::GameMain* game = nullptr;

    explicit Restarted(const std::filesystem::path& saveFolder) {
        // The restart runs on a copy, so whatever it stores cannot reach the folder of the game
        // still being played.
        std::filesystem::copy(saveFolder, folder.path() / "save",
                              std::filesystem::copy_options::recursive);
        h = std::make_unique<Harness>(7, folder.path() / "save");
        game = &h->startToMenu();
    }
};

struct KilledCase {
    const char* name;
    int level, xp, served;
    // The treats and coins are gains over the start of the day, while level and points are the
    // values expected after it.
    int levelAfter, xpAfter, treatsGained, coinsGained;
};

class LevelUpsKilled : public ::testing::TestWithParam<KilledCase> {};

// The game killed at any moment from the day's credit on, through the count-out, the
// bar's fills, the pop-up and its OK, comes back with the level reached and its reward,
// each once.
TEST_P(LevelUpsKilled, TheLevelReachedAndItsRewardAreKeptOnceAtEveryMoment) {
    const KilledCase& c = GetParam();
    PlayedDay d;
    d.game.currentLevel = c.level;
    d.game.currentXP = c.xp;
    // Puts the starting level and points into the store as well as into memory before the day
    // begins.
    d.game.saveGame();
    const int treats = d.game.treats, coins = d.game.gameCoins;
    endDayWith(d, {.served = c.served, .cash = 1});

    // Each call starts another game from a fresh copy, so one check cannot influence the next.
    // Rewards are compared with the counts taken before the day, which catches one that is missing
    // as well as one given twice.
    const auto expectKept = [&](const std::string& moment) {
        Restarted again(d.h.saveFolder());
        EXPECT_EQ(again.game->currentLevel, c.levelAfter) << moment;
        EXPECT_EQ(again.game->currentXP, c.xpAfter) << moment;
        EXPECT_EQ(again.game->treats, treats + c.treatsGained) << moment;
        EXPECT_EQ(again.game->gameCoins, coins + c.coinsGained) << moment;
        // Nothing is left over for a later credit to give again.
        EXPECT_LT(again.game->currentXP, progress::xpNeed(again.game->xpLevels, c.levelAfter))
            << moment;
    };
    platform::Millis at = 0;
    // Goes on until the buttons are shown and at least 12 seconds have passed, so the moments
    // tested also cover the pop-up that may still be growing in after the buttons come.
    for (; !d.driver.resultsButtonsShown() || at < 12000; at += 250) {
        expectKept("at " + std::to_string(at) + " ms into the results");
        d.h.advance(250);
        // Ends the test if the buttons fail to appear, as the loop's own condition would then keep
        // it running.
        ASSERT_LT(at, 30000) << "the results never showed their buttons";
    }
    ASSERT_TRUE(d.h.item("resultsWindow/levelUpWindow").visible());
    d.h.touch("resultsWindow/levelUpWindow/popUp/okBtn");
    expectKept("after the pop-up's OK");
    d.h.touch("resultsWindow/resetBtn");
    expectKept("on the next day's set-up");
    EXPECT_EQ(d.game.currentLevel, c.levelAfter);
    EXPECT_EQ(d.game.gameCoins, coins + c.coinsGained);
}

INSTANTIATE_TEST_SUITE_P(Chains, LevelUpsKilled,
                         ::testing::Values(KilledCase{"OneLevel", 1, 45, 5, 2, 0, 0, 0},
                                           KilledCase{"ThreeLevelsAndACoin", 10, 499, 1002, 13, 1,
                                                      0, 1},
                                           KilledCase{"AFreeTreat", 26, 2499, 1, 27, 0, 1, 0}),
                         testing_support::CaseName());

// The day earns 0 points, so the level-up comes from the store alone: 650 against level 12's need
// of 500 gives level 13 with 150 left, and that level's coin.
TEST(LevelUps, AStoreBeyondItsNeedLevelsUpAtTheNextCreditWithItsPopUpAndItsReward) {
    PlayedDay d;
    // As an older version left it when closed in the middle of the results.
    d.game.currentLevel = 12;
    d.game.currentXP = 650;
    const int coins = d.game.gameCoins;
    endDayWith(d, {.served = 0, .lost = 1, .cash = 0});
    EXPECT_EQ(d.game.currentLevel, 13);
    EXPECT_EQ(d.game.currentXP, 150);
    EXPECT_EQ(d.game.gameCoins, coins + 1);
    // The bar starts full, not past its frame.
    EXPECT_DOUBLE_EQ(d.h.item("resultsWindow/xpBar/bar").scaleX(), 1);
    ASSERT_TRUE(d.driver.toResultsButtons());
    // This line shows the points the day earned, not those already in store, so it stays 0
    // although a level was gained. The bar ends at the remainder, 150 of 500.
    EXPECT_EQ(d.h.text("resultsWindow/xpBox"), "0");
    EXPECT_DOUBLE_EQ(d.h.item("resultsWindow/xpBar/bar").scaleX(), 150.0 / 500);
    d.h.advance(3000);
    EXPECT_EQ(d.h.text("resultsWindow/levelUpWindow/popUp/levelBox"), "YOU ARE NOW LEVEL 13");
    // The game screen behind the results counts the free coin at once.
    EXPECT_EQ(d.h.text("coinBox"), "x" + std::to_string(coins + 1));
}

TEST(LevelUps, TheLevelUpPopUpShowsThePowerItemsPicture) {
    PlayedDay d;
    d.game.currentLevel = 16;
    // The one customer served brings the single point that completes the level, so the pop-up
    // shows what level 17 adds.
    d.game.currentXP = 999;
    endDayWith(d, {.served = 1, .cash = 1});
    ASSERT_TRUE(d.driver.toResultsButtons());
    EXPECT_EQ(d.h.item("resultsWindow/levelUpWindow/popUp/specialItem").stateName(), "bomb");
}

// ---- the career's end ----

TEST(CareerEnd, LevelOneHundredEndsTheCareerAndANewOneStartsWithTheRecordsKept) {
    // Ten served bring 49990 to the 50000 that level 99 needs, and level 100 ends the career. The
    // final cash is 350 plus the customer bonus of 10 * 1.25, which is 362.50. That falls between
    // 500 and 300, so it takes second place and the 200 leaves the table.
    PlayedDay d;
    core::GameMain& game = d.game;
    game.currentLevel = 99;
    game.currentXP = 49990;
    game.currentDay = 1234;
    game.gameCash = 350;
    game.gameCoins = 17;
    game.scores = {500, 300, 200};
    game.recipesOwned[1][3] = true;
    game.treats = 5;
    endDayWith(d, {.served = 10, .cash = 0});
    // A copy taken after the last day was credited. Comparing it later shows that the new career
    // leaves the career totals alone.
    const progress::Stats stats = game.stats;
    {
        // Closed before the game-over window shows: the new career is kept, and so is
        // the final cash in the high scores.
        Restarted again(d.h.saveFolder());
        EXPECT_EQ(again.game->currentLevel, 1);
        EXPECT_DOUBLE_EQ(again.game->gameCash, core::kStartCash);
        EXPECT_EQ(again.game->scores, (progress::HighScores{500, 362.5, 300}));
    }
    d.newSounds();
    // Here the results finish with the game-over window. The checks below make sure that the usual
    // buttons and the level-up pop-up stay hidden behind it.
    ASSERT_TRUE(d.driver.toResultsButtons());

    const std::string over = "resultsWindow/gameOverWindow/";
    EXPECT_TRUE(d.h.item("resultsWindow/gameOverWindow").visible());
    EXPECT_FALSE(d.h.item("resultsWindow/levelUpWindow").visible());
    EXPECT_FALSE(d.h.item("resultsWindow/resetBtn").visible());
    EXPECT_FALSE(d.h.item("resultsWindow/homeBtn").visible());
    const std::vector<std::string> sounds = d.newSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "applause"), 1);
    EXPECT_EQ(d.h.text(over + "finalCashBox"), "$362.50");  // 10 served, all calm: $12.50
    // The window still reports the day on which the old career ended, although game.currentDay is
    // already back at 1.
    EXPECT_EQ(d.h.text(over + "daysBox"), "1,234");
    EXPECT_EQ(d.h.item(over + "star").stateName(), "second");
    EXPECT_EQ(d.h.text(over + "highScoreBox"), "NEW HIGH SCORE!");
    EXPECT_EQ(game.scores, (progress::HighScores{500, 362.5, 300}));

    // Level, day, points, cash and treats start over, while coins, recipes, totals and high scores
    // carry on into the new career.
    EXPECT_EQ(game.currentLevel, 1);
    EXPECT_EQ(game.currentDay, 1);
    EXPECT_EQ(game.currentXP, 0);
    EXPECT_DOUBLE_EQ(game.gameCash, core::kStartCash);
    EXPECT_EQ(game.treats, 0);
    EXPECT_EQ(game.gameCoins, 17);
    EXPECT_EQ(game.stats, stats);
    EXPECT_TRUE(game.recipesOwned[1][3]);
    {
        Harness reopened(7, d.h.saveFolder());
        core::GameMain& stored = reopened.startToMenu();
        EXPECT_EQ(stored.currentLevel, 1);
        EXPECT_EQ(stored.scores, game.scores);
        EXPECT_EQ(stored.gameCoins, 17);
    }

    d.newSounds();
    // Looked up while the results are still on screen, because the touch below leads to the menu,
    // where this path no longer applies.
    platform::DisplayItem& home = d.h.item(over + "homeBtn");
    d.h.touch(over + "homeBtn");
    EXPECT_EQ(d.h.screen(), "menu");
    EXPECT_TRUE(d.newSounds().empty()) << "the way home makes no button sound";
    EXPECT_TRUE(game.adMob->adIsVisible());
    EXPECT_TRUE(home.touches(platform::TouchKind::Down).empty());

    d.driver.toDayMenu();
    d.toStartWindow();
    EXPECT_EQ(d.h.text("popUpWindow/goalBox"), "DAY 1 GOAL: $50");
    // This box on the game screen counts the day's own takings, so it reads zero even though the
    // new career has its starting cash.
    EXPECT_EQ(d.h.text("cashBox"), "$0.00");
}

// One customer brings the last point and a bonus of 1.25, so the career ends with 11.25. That is
// below the third entry of 3000: the table keeps its values, and the window shows neither a star
// nor a high-score text.
TEST(CareerEnd, AFinalCashBelowTheTableShowsNoStar) {
    PlayedDay d;
    d.game.currentLevel = 99;
    d.game.currentXP = 49999;
    d.game.gameCash = 10;
    d.game.scores = {5000, 4000, 3000};
    endDayWith(d, {.served = 1, .cash = 0});
    ASSERT_TRUE(d.driver.toResultsButtons());
    EXPECT_EQ(d.h.item("resultsWindow/gameOverWindow/star").stateName(), "none");
    EXPECT_EQ(d.h.text("resultsWindow/gameOverWindow/highScoreBox"), "");
    EXPECT_EQ(d.game.scores, (progress::HighScores{5000, 4000, 3000}));
}

}  // namespace
