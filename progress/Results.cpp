// The end of a day: play stops, the day is settled and credited, and the results
// window counts its figures out to a drum roll; then the buttons, or the career's end.

#include <array>

#include "ads/Android_AdMob.h"
#include "board/Match_3.h"
#include "core/Counters.h"
#include "core/GameMain.h"
#include "effects/GlobalFunctions_Particles.h"
#include "effects/GlobalFunctions_Tweener.h"
#include "progress/ResultsRules.h"

namespace core {

using platform::DisplayItem;
using platform::TouchEvent;

namespace {

// The figure lines in the order they are counted out; the experience line shows
// with the total.
constexpr std::array<const char*, 8> kCountedLines{
    "completeBox", "incompleteBox",    "salesBox",     "tipsBox",
    "costBox",     "customerBonusBox", "goalBonusBox", "totalBox"};
constexpr const char* kExperienceLine = "xpBox";
// The index of "totalBox": eight lines make it 7. showResultsText stops scheduling further lines
// when it gets there.
constexpr int kTotalLine = static_cast<int>(kCountedLines.size()) - 1;
// Seven steps separate the eight lines, so the whole count takes about 700 ms.
constexpr platform::Millis kLineStepMs = 100;

const std::vector<std::string> kFlurryColours{"red", "orange", "green", "white"};
// Indexed by careerEnd.place, 0 for no place and 1 to 3 for a place in the table, so the order of
// the states matters.
constexpr const char* kStarStates[] = {"none", "first", "second", "third"};

// The results' buttons and the level-up pop-up's OK, which leaving the results
// detaches, whichever of them are live.
constexpr GameMain::TouchBinding kResultsButtons[]{
    {"resetBtn", &GameMain::nextDay},
    {"homeBtn", &GameMain::gotoGameMenu},
    {"levelUpWindow/popUp/okBtn", &GameMain::okConfirm}};

// The day's counts are held as doubles. The cast drops the fraction, so 12.0 is shown as "12" and
// not as "12.000000".
std::string plainNumber(double value) {
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

DisplayItem& GameMain::resultsWindow() {
    return root().get("resultsWindow");
}

// Settles, credits and saves the day before any of it is shown. The texts are all set here and the
// lines then hidden, so the show that follows only makes them visible and cutting it short changes
// no figure.
void GameMain::endRound() {
    stopPlay(PlaySpan::Day);
    stopMusic();

    DisplayItem& results = resultsWindow();
    results.get("goalBox").setText("GOAL: $" + global->formatted(goalData.goal, false, false));
    results.get("dayBox").setText("DAY: " + global->formatted(currentDay, false, false));

    // currentLevel is still the level the day was played on. creditLevelUps raises it further
    // down, so a day that reaches level 50 does not get the doubled experience itself.
    daySettlement = progress::settleDay(roundData, roundCash, goalData, drinkData.sold,
                                        currentLevel, boostSlotted(progress::Boost::Customer));
    roundData = daySettlement.roundData;
    const auto money = &util::GlobalFunctions::roundedMoney;
    results.get("completeBox").setText(plainNumber(roundData[day::kOrdersServed]));
    results.get("incompleteBox").setText(plainNumber(roundData[day::kCustomersLost]));
    results.get("salesBox").setText(money(roundData[day::kSales]));
    results.get("tipsBox").setText(money(roundData[day::kTips]));
    results.get("costBox").setText(money(roundData[day::kCosts]));
    results.get("customerBonusBox").setText(money(daySettlement.customerBonus));
    results.get("goalBonusBox").setText(money(daySettlement.goalBonus));
    results.get("totalBox").setText(money(daySettlement.total()));

    const int experience = daySettlement.experience;
    results.get(kExperienceLine).setText(std::to_string(experience));
    // The cash and the statistics take in the day before creditLevelUps runs, because at a
    // career's end that method records gameCash as the final cash and then calls resetGame.
    gameCash = addCash(gameCash, daySettlement.total());
    progress::addDayToStats(stats, daySettlement, drinkData.sold);
    DisplayItem& totalCash = results.get("totalCashBox");
    totalCash.setText("TOTAL CASH:\n" + global->formatted(gameCash, true, true));
    creditLevelUps(experience);
    // There is a first fill to read on every day: a career that ends has reached at least one
    // level, and any other chain closes with a fill of its own.
    experienceBar().get("bar").setScaleX(dayLevelUps.fills.front().from);
    // The day is credited now, with every level it reaches and their reward: kept at
    // once, so that a game closed while the results count out or the bar fills loses
    // nothing and is given nothing twice. The next day's number is saved with the
    // buttons.
    saveGame();

    for (const char* line : kCountedLines) results.get(line).setVisible(false);
    results.get(kExperienceLine).setVisible(false);
    totalCash.setAlpha(0);
    DisplayItem& levelUpWindow = results.get("levelUpWindow");
    levelUpWindow.setVisible(false);
    levelUpWindow.get("popUp").setVisible(false);
    levelUpWindow.get("popUp").setAlpha(0);
    results.get("gameOverWindow").setVisible(false);
    // Cleared for each day, so that the first call of showResultsText starts the drum roll and the
    // later ones leave it running.
    drumPlaying = false;

    tween->fade({&results}, [this] { showResultsText(); });
    results.get("resetBtn").setVisible(false);
    results.get("homeBtn").setVisible(false);
}

// The result refers to the game's own tables and copies none of them, so it must not outlive the
// game object.
progress::LevelTables GameMain::levelTables() const {
    return {.xpLevels = xpLevels,
            .maxLevel = maxLevel,
            .freeTreats = freeTreats,
            .freeCoins = freeCoins};
}

// Applies the whole chain at once and leaves dayLevelUps for the bar to replay. levelsShown
// restarts at 0 because levelUp counts it up and uses it as the index of the next fill.
void GameMain::creditLevelUps(int experience) {
    dayLevelUps = progress::levelUps(currentXP, experience, currentLevel, levelTables());
    levelsShown = 0;
    currentLevel = dayLevelUps.level;
    currentXP = dayLevelUps.xp;
    progress::grantLevelReward(dayLevelUps, treats, gameCoins);
    if (!dayLevelUps.careerEnds) return;
    // Recorded before resetGame, as addBtns shows the final cash and days from this record.
    // insertHighScore also changes the scores table while it returns the place.
    careerEnd = {gameCash, currentDay, progress::insertHighScore(scores, gameCash)};
    resetGame();
}

// Shows one line and books the next through the clock, until the total line hands over to
// afterResultsLines. The handle is kept in nextResultsLine so that a touch can stop the chain.
void GameMain::showResultsText(int line) {
    if (!drumPlaying) {
        playDrumroll();
        drumPlaying = true;
    }
    DisplayItem& results = resultsWindow();
    onTouch(results, &GameMain::endResultsShow);
    results.get(kCountedLines[line]).setVisible(true);
    if (line < kTotalLine) {
        nextResultsLine = clock.callLater(kLineStepMs, [this, line] { showResultsText(line + 1); });
        return;
    }
    afterResultsLines();
}

void GameMain::endResultsShow(const TouchEvent&) {
    stopDrumroll();
    offTouch(resultsWindow(), &GameMain::endResultsShow);
    // Without this the booked line would still come up and lead to afterResultsLines a second
    // time; addBtns could then move the day on twice.
    clock.cancel(nextResultsLine);
    for (const char* line : kCountedLines) resultsWindow().get(line).setVisible(true);
    playSound(drumrollEnd);
    afterResultsLines();
}

// Reached either from the total line or from a touch that cut the count short. The touch listener
// comes off here, so the show cannot be ended again once the bar or the buttons take over.
void GameMain::afterResultsLines() {
    DisplayItem& results = resultsWindow();
    results.get(kExperienceLine).setVisible(true);
    offTouch(results, &GameMain::endResultsShow);
    // Levels can be reached on a day that earns no experience, when the store already held enough
    // for its level, so both are tested. With neither, the bar has nothing to show.
    if (daySettlement.experience > 0 || !dayLevelUps.levels.empty()) {
        tweenXPBar();
    } else {
        addBtns();
    }
}

void GameMain::addBtns() {
    tallyGames();
    DisplayItem& results = resultsWindow();
    if (dayLevelUps.careerEnds) {
        playSound(applause);
        particles->addFlurryParticles(kFlurryColours, 10, 380, 700, root());
        DisplayItem& over = results.get("gameOverWindow");
        over.get("finalCashBox").setText(global->formatted(careerEnd.finalCash, true, true));
        over.get("daysBox").setText(global->formatted(careerEnd.days, false, false));
        tween->fade({&over});
        onTouch(over.get("homeBtn"), &GameMain::leaveCareerEnd);
        over.get("star").setState(kStarStates[careerEnd.place]);
        over.get("highScoreBox").setText(careerEnd.place > 0 ? "NEW HIGH SCORE!" : "");
    } else {
        // The day number moves on only when the career continues. At a career's end resetGame has
        // already run, and the number is left alone.
        currentDay = addCount(currentDay, 1);
        tween->fade(
            {&results.get("totalCashBox"), &results.get("resetBtn"), &results.get("homeBtn")});
        onTouch(results.get("resetBtn"), &GameMain::nextDay);
        onTouch(results.get("homeBtn"), &GameMain::gotoGameMenu);
    }
    saveGame();
}

void GameMain::leaveResults() {
    offTouches(resultsWindow(), kResultsButtons);
}

void GameMain::leaveCareerEnd(const TouchEvent&) {
    initialize();
    adMob->startAd();
}

}  // namespace core
