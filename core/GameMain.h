#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/StartingBoards.h"
#include "core/GameTables.h"
#include "core/Sound.h"
#include "platform/AppServices.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/DisplayItem.h"
#include "platform/KeyValueStore.h"
#include "platform/Random.h"
#include "platform/Tweener.h"
#include "progress/Boosts.h"
#include "progress/ResultsRules.h"
#include "progress/ShopRules.h"
#include "progress/StandRules.h"
#include "round/DayLedger.h"
#include "round/DayState.h"
#include "round/Draws.h"
#include "screens/Layout.h"
#include "screens/ScreenParts.h"
#include "util/GlobalFunctions.h"

namespace board {
class Match_3;
struct Cell;
}  // namespace board

namespace effects {
class GlobalFunctions_Tweener;
class GlobalFunctions_Particles;
}  // namespace effects

namespace ads {
class Android_AdMob;
}  // namespace ads

namespace screens {
class GooglePlay_AppLinks;
}  // namespace screens

namespace core {

struct SavedKeys;

// What a start or a stop of play takes in (round/Play.cpp).
enum class PlaySpan {
    // The whole day: the handlers below, the day's clock and the order timers begun
    // afresh; or all of them ended, the cards cleared and the board's game over.
    Day,
    // The pause window: the handlers, and the clock and the timers that were running,
    // noted as they stop and started again as noted.
    Pause,
    // The no-moves window: the clock and the timers as for a pause; the handlers stay.
    NoMoves,
    // Only the handlers: the lost-focus pause, the pause button and the stands (a pause
    // taken over the no-moves window, whose timers stand still already).
    Handlers,
};

// What the app (or a test) hands the game: the platform's services and where the
// game finds its art and keeps its saved game.
struct Services {
    platform::Clock& clock;
    platform::Tweener& tweener;
    platform::Audio& audio;
    platform::AppServices& app;
    std::filesystem::path assetFolder;
    std::filesystem::path saveFolder;
    std::uint64_t seed = 1;
    // The saved game is read from saveFolder but its saves are kept in memory (a
    // simulator's long runs, which need no files afterwards).
    bool savesInMemory = false;
};

// The one object that owns the whole game: its state, its tables, its sounds, its
// timers, the screen showing and one instance of each component. Its operations
// are defined in the files of the subsystem they belong to.
class GameMain {
  public:
    // A touch handler, and a button of a screen (or a window) by its path under it with
    // its handler: a screen's entry attaches a table of them and its exit detaches it.
    using TouchMethod = void (GameMain::*)(const platform::TouchEvent&);
    struct TouchBinding {
        const char* path;
        TouchMethod method;
    };

    explicit GameMain(Services services);
    ~GameMain();
    GameMain(const GameMain&) = delete;
    GameMain& operator=(const GameMain&) = delete;

    // ---- start-up (core/StartUp.cpp) ----
    // Shows the opening sequence at once; the rest of start-up runs behind it on
    // the clock and ends on the main menu.
    void start();
    bool started() const { return startUpDone_; }
    void deactivate();  // the lost-focus handler

    // ---- the display ----
    platform::DisplayItem& root() { return *root_; }
    // The art description, from which run-time items are made.
    const screens::Layout& layout() const { return layout_; }
    const std::string& screen() const { return root_->stateName(); }

    // ---- saved game (core/SavedGame.cpp) ----
    void loadGame();
    // Writes every key and commits; when the store cannot save, the save notice says
    // why, on top of every screen, until a save succeeds (core/SaveNotice.cpp).
    void saveGame();
    // Every saved field as the store keeps it, by key.
    platform::KeyValueStore::Value savedFields() const;
    // Emitted after every save, with the fields that were saved (whether or not the
    // store could write them), for whoever watches the store.
    platform::Signal<const platform::KeyValueStore::Value&> saved;
    void resetGame();
    void updateSaveNotice();

    // ---- sound and music (core/Sound.cpp) ----
    // Start-up: registers every sound with the output and fills the groups.
    void createSounds();
    void playSound(const Sound& sound);
    // Plays one member of the group, each with the same chance. The member is drawn
    // even with sound off, so the game's draws do not depend on the setting.
    void playRandomSound(const std::vector<const Sound*>& group);
    void playMusic(bool resume = false);
    void stopMusic();
    void pauseMusic();
    // The results' drum roll, on the music channel so that it can be cut short.
    void playDrumroll();
    void stopDrumroll();

    // ---- a day's set-up and countdown (round/RoundSetUp.cpp) ----
    // The day menu's START and the tutorial's PLAY: leaves that screen for the day.
    void initializeGame(const platform::TouchEvent& event);
    // The results' next-day button.
    void nextDay(const platform::TouchEvent& event);
    // Where a day's set-up comes from: from a menu the board's cells are laid out over
    // the game screen's placeholders; the next day keeps those of the day before.
    enum class DayEntry { FromMenu, NextDay };
    // Sets the day up and opens its start-of-day window (the tutorial first, on the
    // first play).
    void setUpDay(DayEntry entry);
    void startCountdown(const platform::TouchEvent& event);
    void beginRound(const std::vector<bool>& args);
    void grabGoalData();
    void grabXPData();
    void grabCustomerData();
    void grabGameTimeData();

    // ---- starting and stopping play (round/Play.cpp) ----
    // Starts or stops the span of play: every way into and out of a day goes through
    // this pair.
    void startPlay(PlaySpan span);
    void stopPlay(PlaySpan span);

    // ---- the day's clock (round/RoundClock.cpp) and pause (round/PauseGame.cpp) ----
    void calculateTime();
    void pauseGame();  // also the lost-focus pause
    void pauseGame(const platform::TouchEvent& event);
    void resumeGame();
    void pauseOptions(const platform::TouchEvent& event);
    void removeExtraTweens();
    void gotoGameMenu(const platform::TouchEvent& event);

    // ---- orders and customers (round/Orders.cpp) ----
    void configureRecipes();
    void startOrderTimer(int slot, bool firstDelay = false);
    void stopOrderTimer(int slot);
    void newOrderTimerComplete01();
    void newOrderTimerComplete02();
    void newOrderTimerComplete03();
    void newOrderTimerComplete04();
    void getNewOrder(int slot);
    // Once a tick: every waiting customer's patience wears down, slot 0 first.
    void wearDownPatience();

    // ---- counting and serving (round/Counting.cpp) ----
    void removeSwappableItem(const std::vector<std::vector<board::Cell>>& cells, bool noMoves);
    void resetItems(const platform::TouchEvent& event);
    void addMultiplier(double x, double y);
    void itemCounter(const std::array<int, 11>& counts);
    void submitOrder(const platform::TouchEvent& event);
    void serveOrder(int slot);
    void removeOrderValue(platform::DisplayItem& label);
    void selectItem(platform::DisplayItem& item);

    // ---- power items (round/PowerItems.cpp) ----
    // The board's handlers, each given the cell of the power item set off by a tap.
    void addCoin(board::Cell cell);
    void autoCompleteOrder(board::Cell cell);
    void addTime(board::Cell cell);
    void activateBomb(board::Cell cell);

    // ---- the end of a day (progress/Results.cpp) ----
    void endRound();
    // Shows one figure line of the results (0 the served line, up to the total line)
    // and schedules the next.
    void showResultsText(int line = 0);
    void endResultsShow(const platform::TouchEvent& event);  // a tap shows every line
    void addBtns();

    // ---- experience and level-ups (progress/LevelUp.cpp) ----
    void tweenXPBar();
    void levelUp();
    void okConfirm(const platform::TouchEvent& event);

    // ---- main menu and navigation (screens/Navigation.cpp) ----
    void initialize(const platform::TouchEvent* event = nullptr);
    void removeMenuListeners();
    void goTo(const platform::TouchEvent& event);
    void closeWindow(const platform::TouchEvent& event);
    void goBack(const platform::TouchEvent& event);
    void goLink(const platform::TouchEvent& event);

    // ---- the day menu (progress/DayMenu.cpp) and the boosts (progress/BoostsWindow.cpp) ----
    void addGameMenuListeners();
    void removeGameMenuListeners();
    void consumeBoosts();
    void showBoostsWindow();
    void offerBonusBoosts();
    void toggleBoostWindows(const platform::TouchEvent& event);
    void toggleBoosts(const platform::TouchEvent& event);
    void buyBonusBoost(const platform::TouchEvent& event);
    void returnBoosts();

    // ---- the treat and drink stands (progress/Stands.cpp) ----
    void showTreatStand();
    void resetDrinkStand();
    void useTreat(const platform::TouchEvent& event);
    void useDrink(const platform::TouchEvent& event);
    // Once a tick of the day's clock, but not the tick that ends the day: a drink
    // being made is a second nearer ready.
    void advanceDrink();

    // ---- the shop (progress/Shop.cpp) and the coin shop (progress/CoinShop.cpp) ----
    void gotoShopContent(const platform::TouchEvent& event);  // a section button
    void toggleShop(const platform::TouchEvent& event);       // next or previous
    void purchaseShopItem(const platform::TouchEvent& event);
    void pushFeedback(progress::Feedback kind);  // the feedback text of either shop
    // Fill the items of the open section's page.
    void grabIngredients();
    void grabRecipes();
    void grabBoosts();
    void grabTreats();
    void grabDrinks();
    void toggleCoinShop(const platform::TouchEvent& event);
    void purchaseCoinShopItem(const platform::TouchEvent& event);
    // Fill the four items of the coin shop's page.
    void grabCoinShopRecipes();
    void grabExchangeRates();

    // ---- entry and exit of the other screens ----
    void addShopListeners();  // progress/Shop.cpp
    void removeShopListeners();
    void exitShopContent();
    void addCoinShopListeners();  // progress/CoinShop.cpp
    void removeCoinShopListeners();
    void addOptionsListeners();  // screens/Options.cpp
    void removeOptionsListeners();
    void addScoresListeners();  // screens/Scores.cpp
    void removeScoresListeners();
    void addStatsListeners();  // screens/Stats.cpp
    void removeStatsListeners();
    void addHelpListeners();  // screens/Help.cpp
    void removeHelpListeners();
    void addTutorialListeners();  // screens/Tutorial.cpp
    void removeTutorialListeners();
    void addMoreAppsListeners();  // screens/MoreApps.cpp
    void removeMoreAppsListeners();

    // ---- options, confirmation and other apps: their buttons' handlers ----
    void toggleSwipe(const platform::TouchEvent& event);  // screens/Options.cpp
    void toggleAudio(const platform::TouchEvent& event);
    void reset(const platform::TouchEvent& event);
    void confirmReset(const platform::TouchEvent& event);
    void toggleMoreApps(const platform::TouchEvent& event);  // screens/MoreApps.cpp

    // ---- help and the tutorial: their page turns ----
    void toggleHelp(const platform::TouchEvent& event);      // screens/Help.cpp
    void toggleTutorial(const platform::TouchEvent& event);  // screens/Tutorial.cpp

    // ---- adverts (ads/AdPlacement.cpp) ----
    // Counts a finished day; every adCounter[1]-th shows an interstitial if one is ready.
    void tallyGames();

    // ================= state =================

    // ---- components, created at start-up and never replaced ----
    std::unique_ptr<ads::Android_AdMob> adMob;
    std::unique_ptr<board::Match_3> match;
    std::unique_ptr<util::GlobalFunctions> global;
    std::unique_ptr<screens::GooglePlay_AppLinks> links;
    std::unique_ptr<effects::GlobalFunctions_Tweener> tween;
    std::unique_ptr<effects::GlobalFunctions_Particles> particles;
    std::unique_ptr<platform::KeyValueStore> so;

    // ---- progress ----
    int currentLevel = 1;
    int currentXP = 0;
    int currentDay = 1;
    bool firstPlay = true;
    std::array<double, 20> stats{};
    std::array<double, 3> scores{};

    // ---- economy ----
    double gameCash = kStartCash;
    int gameCoins = 5;

    // ---- inventory ----
    int treats = 0;
    using Boosts = progress::Boosts;
    Boosts boosts;
    std::array<std::array<bool, 21>, 2> recipesOwned{};  // row 0 cash recipes, row 1 coin recipes
    std::array<bool, 3> ingredientsUnlocked{true, true, true};
    std::array<bool, 4> drinkUpgrades{};

    // ---- settings ----
    int music = 1;  // 1: sound on, 2: all sound off
    bool swipeEnabled = true;
    int audioState = 1;  // not saved: `music` kept while the app is in the background

    // ---- working state of a day (not saved) ----
    // The day's money and counters; every sale and every customer lost goes through
    // its operations (round/DayLedger.h).
    day::DayLedger ledger;
    double& roundCash = ledger.cash;
    day::RoundData& roundData = ledger.counters;
    day::GoalData goalData;
    day::XpData xpData;
    day::CustomerData customerData;
    int gameTime = 0;
    std::unique_ptr<platform::Timer> gameTimer;
    day::Orders orders;
    day::OrderTimers newOrderTimers;
    std::unique_ptr<platform::Timer>& newOrderTimer01 = newOrderTimers.timers[0];
    std::unique_ptr<platform::Timer>& newOrderTimer02 = newOrderTimers.timers[1];
    std::unique_ptr<platform::Timer>& newOrderTimer03 = newOrderTimers.timers[2];
    std::unique_ptr<platform::Timer>& newOrderTimer04 = newOrderTimers.timers[3];
    std::vector<bool> activeTimers;
    double basePizzaCost = 0;
    std::vector<std::vector<platform::DisplayItem*>> itemsPos;
    bool drumPlaying = false;
    progress::DaySettlement daySettlement;         // the finished day's figures, as credited
    progress::LevelUps dayLevelUps;                // its level-ups, as credited
    std::size_t levelsShown = 0;                   // the levels of dayLevelUps the bar has reached
    progress::CareerEnd careerEnd;                 // the career the day ended, as credited
    platform::Clock::EventId nextResultsLine = 0;  // the results' pending line step
    progress::BoostsTaken boostsTaken{};           // the kinds today's set-up took from stock
    // The two bonus boosts offered today, by index, for the offer buttons.
    std::array<int, 2> bonusOffers{};
    // The day was left for the no-moves window: a pause taken meanwhile comes back to it.
    bool noMovesShowing = false;

    // ---- the stands (not saved) ----
    progress::DrinkStage drinkStage = progress::DrinkStage::Idle;

    // ---- working state of the screens (not saved) ----
    using Buttons = screens::ButtonRow;
    Buttons btns;  // row 0 the buttons, row 1 their captions
    int p = 1;
    int pt = 1;
    std::vector<platform::DisplayItem*> appBtns;

    // ---- working state of the shops (not saved) ----
    progress::ShopSection shopSection = progress::ShopSection::Ingredients;  // the section open

    // ---- adverts (not saved) ----
    std::array<int, 2> adCounter{0, 5};  // finished days since the last try, days between tries

    // ---- static tables ----
    board::ItemSetter itemSetter;  // the starting boards, one list per level band
    std::array<double, 3> ingredientsCost{};
    double startCash = kStartCash;
    std::array<double, 3> treatCosts{};
    std::vector<int> freeTreats;
    std::vector<int> freeCoins;
    XpLevels xpLevels;
    CustomerLevels customerLevels;
    GoalLevels goalLevels;
    int maxLevel = kMaxLevel;
    DrinkData drinkData;
    BonusBoostData bonusBoostData;
    std::array<BoostInfo, 6> boostData;
    std::array<std::string, 6> boostNames;
    std::vector<Unlockable> unlockables;
    ShopRecipeTable coinShopRecipes;
    GameTimes gameTimes;
    IngredientTable ingredients;
    RecipeList recipes;
    ShopRecipeTable additionalRecipes;
    std::array<std::uint32_t, 5> angerLevels{};
    std::vector<CustomerType> customers;
    ExchangeRates exchangeRates;
    std::array<int, 2> gridSize = kGridSize;

    // ---- sounds and music ----
    Sound btn{"btn"}, thump{"thump"}, eraser{"eraser"}, cashRegister{"register"}, bell{"bell"},
        tick{"tick"}, ding{"ding"}, grunt{"grunt"}, drumroll{"drumroll"},
        drumrollEnd{"drumrollEnd"}, clockSound{"clock"}, coins01{"coins01"}, coins02{"coins02"},
        blip01{"blip01"}, blip02{"blip02"}, blip03{"blip03"}, blip04{"blip04"}, blip05{"blip05"},
        blip06{"blip06"}, blip07{"blip07"}, blip08{"blip08"}, blip09{"blip09"}, blip10{"blip10"},
        blip11{"blip11"}, blip12{"blip12"}, poof{"poof"}, raceCount{"raceCount"}, raceGo{"raceGo"},
        powerUp{"powerUp"}, powerDown{"powerDown"}, explode{"explode"}, xpUp{"xpUp"},
        liquid{"liquid"}, soda{"soda"}, applause{"applause"}, burp{"burp"}, mmm{"mmm"};
    Sound music01{"music01"}, music02{"music02"};
    std::vector<const Sound*> coins, blips;  // groups to pick one member of at random
    Sound snd;            // the day's track (it, or the drumroll, plays on the music channel)
    double musicPos = 0;  // ms into `snd` where the music was paused
    bool musicPlaying = false;

    // ---- platform and generator ----
    platform::Clock& clock;
    platform::Tweener& tweener;
    platform::Audio& audio;
    platform::AppServices& app;
    platform::Random random;
    // Every draw of a day's rules; a test may replace it with scripted draws.
    std::unique_ptr<day::Draws> draws;

  private:
    // Start-up steps (core/StartUp.cpp; the adverts' in ads/AdPlacement.cpp).
    void setUpAdverts();
    void playOpeningSequence();
    void setUpComponents();
    void setUpData();
    // Attaches a GameMain method as a touch-down handler, or detaches it.
    void onTouch(platform::DisplayItem& item, TouchMethod method);
    void offTouch(platform::DisplayItem& item, TouchMethod method);
    // Attaches or detaches every binding of the table, under the screen.
    void onTouches(platform::DisplayItem& screen, std::span<const TouchBinding> bindings);
    void offTouches(platform::DisplayItem& screen, std::span<const TouchBinding> bindings);
    // Switches the stage to a screen and returns its art.
    platform::DisplayItem& showScreen(const std::string& id);
    // The coin count as the screens show it ("x12").
    std::string coinCount();
    // Fills whichever of the day, level, cash and coin texts the screen has.
    void showStatusTexts(platform::DisplayItem& screen);
    // The game screen, its pop-up window and the board's items.
    platform::DisplayItem& gameScreen() { return *root_; }
    platform::DisplayItem& popUpWindow() { return root_->get("popUpWindow"); }
    // The board's items live in a layer at the very back of the game screen, seen
    // through the window the screen's background leaves open over the board.
    platform::DisplayItem& boardLayer() { return root_->get("boardLayer"); }
    std::vector<platform::DisplayItem*> boardItems() const;
    // Whether a slot of `boosts` holds the boost.
    bool boostSlotted(progress::Boost boost) const {
        return progress::inSlot(boosts, boostNames[progress::indexOf(boost)]);
    }
    bool bonusBought(progress::BonusBoost boost) const {
        return progress::bought(bonusBoostData, boost);
    }
    // Stops the order timers, recording in activeTimers which were running, and the
    // clock; and starts again those recorded and the clock.
    void stopDayTimers();
    void restartRecordedTimers();
    // Hides the card of a slot whose order went, and detaches its serving tap.
    void clearCard(int slot);
    // A value label floating up from the point (x, y) on the game screen and fading
    // out: a price and its tip, or a drink's value.
    void floatValueLabel(const std::string& value, const std::string& tip, double x, double y);
    void leaveDay();
    void showNoMovesWindow();
    // The results window, its experience bar, and the steps of its sequence.
    platform::DisplayItem& resultsWindow();
    platform::DisplayItem& experienceBar();
    void afterResultsLines();  // the experience line, then the bar or the buttons
    // The tables a chain of level-ups reads.
    progress::LevelTables levelTables() const;
    // Credits the day's level-ups worked out into dayLevelUps, and the career's end if
    // they reach it (the game starts over, the final cash in the high scores).
    void creditLevelUps(int experience);
    // Plays fill `link` of the day's level-ups on the bar, then the next level or the
    // buttons.
    void fillXPBar(std::size_t link);
    void showLevelUpPopUp();
    // Detaches the results' buttons and the level-up pop-up's OK.
    void leaveResults();
    void leaveCareerEnd(const platform::TouchEvent& event);  // the game-over home button

    // The saved fields' keys, how each loads and saves (core/SavedGame.cpp), made on
    // first use after each load and kept: the game saves after every purchase.
    const SavedKeys& savedKeys() const;
    mutable std::shared_ptr<const SavedKeys> savedKeys_;

    // Power items (round/PowerItems.cpp): what each does when a tap or a blast sets
    // it off, by its place in board::kPowerItemNames. Removing its cell is left to
    // the tap's handler, or to the blast, which removes all it took at once.
    using PowerEffect = void (GameMain::*)(board::Cell cell);
    static const std::array<PowerEffect, 4> kPowerEffects;
    void gainCoin(board::Cell cell);
    void servePowerPizza(board::Cell cell);
    void gainTime(board::Cell cell);
    void explodeAt(board::Cell cell);

    // The drink stand (progress/Stands.cpp): its stage and its sale.
    void setDrinkStage(progress::DrinkStage stage);
    void sellDrink(double x, double y);

    Services services_;
    screens::Layout layout_;
    platform::ItemPtr root_;
    bool startUpDone_ = false;
};

}  // namespace core
