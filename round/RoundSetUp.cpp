// Entering a day: its set-up and the start-of-day window, the countdown, and the
// start of play.

#include "ads/Android_AdMob.h"
#include "board/Match_3.h"
#include "board/Placeholders.h"
#include "core/GameMain.h"
#include "effects/GlobalFunctions_Tweener.h"
#include "round/DayRules.h"

namespace core {

using platform::DisplayItem;
using platform::TouchEvent;

namespace {

// The goal as a plain number, without cents.
std::string goalText(util::GlobalFunctions& global, double goal) {
    return global.formatted(goal, false, false);
}

// The start-of-day window's buttons, besides the boosts panel's.
constexpr GameMain::TouchBinding kStartWindowButtons[]{{"btn", &GameMain::startCountdown},
                                                       {"boostBtn01", &GameMain::buyBonusBoost},
                                                       {"boostBtn02", &GameMain::buyBonusBoost},
                                                       {"btn02", &GameMain::toggleBoostWindows}};

}  // namespace

void GameMain::initializeGame(const TouchEvent&) {
    playSound(btn);
    // The day menu's START and the tutorial's PLAY: each leaves its own screen.
    if (screen() == "tutorial") {
        // The tutorial is reached from setUpDay itself, which turns to it while `firstPlay` is
        // set; its PLAY then comes through here again.
        removeTutorialListeners();
    } else {
        removeGameMenuListeners();
    }
    setUpDay(DayEntry::FromMenu);
}

void GameMain::nextDay(const TouchEvent&) {
    playSound(btn);
    leaveResults();
    // NextDay keeps the `itemsPos` found when the game was entered from the menu.
    setUpDay(DayEntry::NextDay);
}

// Prepares the day as far as the start window and returns. Play begins later: the window's "btn"
// runs startCountdown, and the countdown's callback runs beginRound.
void GameMain::setUpDay(DayEntry entry) {
    // Turning to the tutorial comes before any boost is consumed or any state of the day is reset.
    if (firstPlay) {
        addTutorialListeners();
        return;
    }
    adMob->stopAd();
    DisplayItem& game = showScreen("game");
    // pauseOptions copies this value back into `music` when the pause window is answered.
    audioState = music;

    consumeBoosts();
    configureRecipes();
    ledger = {};
    game.get("resultsWindow").setVisible(false);
    popUpWindow().setVisible(false);
    showTreatStand();
    resetDrinkStand();
    showBoostsWindow();
    basePizzaCost = day::basePizzaCost(currentLevel, boostSlotted(progress::Boost::Pizza));
    if (entry == DayEntry::FromMenu) {
        DisplayItem& frame = game.get("gameFrame");
        frame.setTakesTouches(false);
        frame.setChildrenTakeTouches(false);
        // The placeholders only mark where the board's items go: they are hidden here, and
        // beginRound hands them to the board through getPos.
        itemsPos = board::placeholderGrid(game);
        for (const auto& column : itemsPos) {
            for (DisplayItem* cell : column) cell->setVisible(false);
        }
    }
    // This also clears the card pointers, so the loop must set all four again; getNewOrder and
    // clearCard use them without a null check.
    orders = {};
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        orders.cards[slot] = &game.get(screens::numberedName("o", slot + 1));
        orders.cards[slot]->setVisible(false);
    }
    // The goal has to be picked before the two texts that show it. On day 3 with a goal of 120 the
    // window reads "DAY 3 GOAL: $120".
    grabGoalData();
    game.get("goalBox").setText("GOAL: $" + goalText(*global, goalData.goal));
    grabXPData();
    grabCustomerData();
    game.get("cashBox").setText(global->formatted(roundCash, true, true));
    DisplayItem& window = popUpWindow();
    window.get("goalBox").setText("DAY " + global->formatted(currentDay, false, false) +
                                  " GOAL: $" + goalText(*global, goalData.goal));
    game.get("coinBox").setText(coinCount());
    onTouch(window.get("btn"), &GameMain::startCountdown);
    // Sets the seconds that calculateTime counts down, so it comes before the time box is filled.
    grabGameTimeData();
    global->calculateGameTime(gameTime, game.get("timeBox"));
    offerBonusBoosts();
    tween->fade({&window});
    window.setVisible(true);
}

void GameMain::grabGoalData() {
    goalData = day::grabGoalData(goalLevels, currentLevel);
}

void GameMain::grabXPData() {
    xpData = day::grabXPData(xpLevels, currentLevel);
}

void GameMain::grabCustomerData() {
    customerData = day::grabCustomerData(customerLevels, currentLevel);
}

void GameMain::grabGameTimeData() {
    gameTime = day::grabGameTimeData(gameTimes, currentLevel, boostSlotted(progress::Boost::Time));
}

void GameMain::startCountdown(const TouchEvent&) {
    playSound(btn);
    DisplayItem& window = popUpWindow();
    window.setVisible(false);
    // The buttons let go before the countdown starts, so a second tap cannot start another one or
    // change a boost under way.
    offTouches(window, kStartWindowButtons);
    DisplayItem& panel = window.get("boostsWindow");
    // Each boost kind has two touch targets in the panel, its button and its count box, both bound
    // to toggleBoosts.
    for (int k = 1; k <= progress::kBoostKinds; ++k) {
        offTouch(panel.get(screens::numberedName("btn", k)), &GameMain::toggleBoosts);
        offTouch(panel.get(screens::numberedName("countBox", k)), &GameMain::toggleBoosts);
    }
    tween->startCountdown(
        root().get("countdownBox"),
        [this](const effects::CountdownArgs& args) { beginRound(args); }, {false}, music == 1,
        raceCount, raceGo);
}

// Connects the board to the game, fills it, then starts play. The callbacks are set before
// addChildren and checkMatches, so that whatever the board reports from then on has somewhere to
// go.
void GameMain::beginRound(const std::vector<bool>& args) {
    playMusic();
    // An empty list or a leading true skips the wiring and leaves the board's callbacks as they
    // stand.
    if (!args.empty() && !args[0]) {
        match->mouseOverEnabled = swipeEnabled;
        // The handlers in the order of the power items' names.
        using Handler = void (GameMain::*)(board::Cell);
        // The array takes its length from the names. One handler too many fails to compile, but
        // one too few compiles and leaves a null entry at the end, so a new name needs its handler
        // here, in the same place.
        constexpr std::array<Handler, board::kPowerItemNames.size()> handlers{
            &GameMain::addCoin, &GameMain::autoCompleteOrder, &GameMain::addTime,
            &GameMain::activateBomb};
        // The loop below appends, so without this reset a second day would hold eight names and
        // handlers instead of four. Entry i of one list belongs to entry i of the other.
        match->specialItems = {};
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            match->specialItems.names.emplace_back(board::kPowerItemNames[i]);
            // The member pointer is captured by value because `handlers` is a local that is gone
            // once beginRound returns, while the board keeps the callback.
            match->specialItems.handlers.push_back(
                [this, handler = handlers[i]](board::Cell cell) { (this->*handler)(cell); });
        }
        match->functions = {
            [this](const board::RemovalList& cells, bool noMoves) {
                removeSwappableItem(cells, noMoves);
            },
            [this](double x, double y) { addMultiplier(x, y); },
            [this](const board::KindCounts& counts) { itemCounter(counts); },
            [this](const std::string& direction, const std::vector<effects::PulseEntry>& entries) {
                tween->pulseItem(direction, entries);
            },
            [this](DisplayItem& item) { selectItem(item); },
        };
        match->getPos(itemsPos);
    }
    match->addChildren(boardLayer(), board::drawStartingBoard(itemSetter, currentLevel, *draws));
    match->checkMatches();
    match->startHelpTimer();

    // startPlay(Day) starts each order timer from these delays, so they are drawn first. They come
    // after the starting board's draws from the same source; swapping the two would change what a
    // given seed produces.
    newOrderTimers.firstDelays = day::firstDelays(*draws);
    startPlay(PlaySpan::Day);
}

}  // namespace core
