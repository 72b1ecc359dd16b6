// The main menu and the shared button handlers that move between screens.

#include <array>

#include "core/GameMain.h"
#include "core/Settings.h"

namespace core {

namespace {

using platform::DisplayItem;
using platform::TouchEvent;

using Operation = void (GameMain::*)();

// The position gives the button's number, from btn01 for PLAY to btn06 for EXIT. The words are
// also what goTo compares, so a caption changed here must change there as well.
const std::vector<std::string> kMenuCaptions{"PLAY",        "OPTIONS",   "HELP",
                                             "HIGH SCORES", "MORE APPS", "EXIT"};

// The captions `goTo` acts on: the exit of the screen the button is on, then the
// entry of the screen it leads to.
struct CaptionMove {
    const char* caption;
    Operation exit;
    Operation enter;
};
// Rows are found by caption alone, whichever screen the button is on, so a caption can lead to one
// place only: a second "PLAY" row would never be reached. The first five rows leave the main menu
// and the other four the game menu.
constexpr std::array<CaptionMove, 9> kCaptionMoves{{
    {"PLAY", &GameMain::removeMenuListeners, &GameMain::addGameMenuListeners},
    {"OPTIONS", &GameMain::removeMenuListeners, &GameMain::addOptionsListeners},
    {"HELP", &GameMain::removeMenuListeners, &GameMain::addHelpListeners},
    {"HIGH SCORES", &GameMain::removeMenuListeners, &GameMain::addScoresListeners},
    {"MORE APPS", &GameMain::removeMenuListeners, &GameMain::addMoreAppsListeners},
    {"SHOP", &GameMain::removeGameMenuListeners, &GameMain::addShopListeners},
    {"COIN SHOP", &GameMain::removeGameMenuListeners, &GameMain::addCoinShopListeners},
    {"STATS", &GameMain::removeGameMenuListeners, &GameMain::addStatsListeners},
    {"TUTORIAL", &GameMain::removeGameMenuListeners, &GameMain::addTutorialListeners},
}};

// The screens a close button leaves for the main menu, with their exits.
struct CloseMove {
    // Compared with screen(), so it must match the name that the screen is shown under.
    const char* screen;
    Operation exit;
};
constexpr std::array<CloseMove, 5> kCloseMoves{{
    {"gameMenu", &GameMain::removeGameMenuListeners},
    {"options", &GameMain::removeOptionsListeners},
    {"help", &GameMain::removeHelpListeners},
    {"scores", &GameMain::removeScoresListeners},
    {"apps", &GameMain::removeMoreAppsListeners},
}};

// Where a back button leads from each screen that has one.
struct BackMove {
    const char* screen;
    Operation exit;
    Operation enter;
};
// Only the shop's content page goes back to the shop; the other screens return to the game menu.
constexpr std::array<BackMove, 5> kBackMoves{{
    {"shop", &GameMain::removeShopListeners, &GameMain::addGameMenuListeners},
    {"shopContent", &GameMain::exitShopContent, &GameMain::addShopListeners},
    {"coinShop", &GameMain::removeCoinShopListeners, &GameMain::addGameMenuListeners},
    {"stats", &GameMain::removeStatsListeners, &GameMain::addGameMenuListeners},
    {"tutorial", &GameMain::removeTutorialListeners, &GameMain::addGameMenuListeners},
}};

const std::string& captionOf(const DisplayItem& button) {
    return button.get("caption").text();
}

}  // namespace

// The event is not used, which lets closeWindow call this directly without a touch.
void GameMain::initialize(const TouchEvent*) {
    // Checked before showScreen, while the game screen is still current and its nested home button
    // can be reached through root().
    if (screen() == "game") {
        offTouch(root().get("resultsWindow").get("gameOverWindow").get("homeBtn"),
                 &GameMain::leaveCareerEnd);
    }
    DisplayItem& menu = showScreen("menu");
    btns = screens::captionButtons(menu, kMenuCaptions);
    for (DisplayItem* button : btns.items) onTouch(*button, &GameMain::goTo);
    onTouch(menu.get("socialBtn"), &GameMain::goLink);
}

void GameMain::removeMenuListeners() {
    DisplayItem& menu = root();
    // Finds the buttons by name, with the same numbering as captionButtons, and so does not depend
    // on btns, which other screens refill.
    for (std::size_t i = 0; i < kMenuCaptions.size(); ++i) {
        offTouch(menu.get(screens::numberedName("btn", static_cast<int>(i) + 1)), &GameMain::goTo);
    }
    offTouch(menu.get("socialBtn"), &GameMain::goLink);
}

void GameMain::goTo(const TouchEvent& event) {
    const std::string& caption = captionOf(*event.currentTarget);
    // Quitting needs no next screen, so it is handled ahead of the table.
    if (caption == "EXIT") {
        app.quit();
        return;
    }
    for (const CaptionMove& move : kCaptionMoves) {
        if (caption == move.caption) {
            // The exit must run before the entry: it looks up the old screen's buttons through
            // root(), which has to happen before another screen is shown.
            playSound(btn);
            (this->*move.exit)();
            (this->*move.enter)();
            return;
        }
    }
}

void GameMain::closeWindow(const TouchEvent&) {
    // On a screen that is not in the table nothing happens, not even the click.
    for (const CloseMove& move : kCloseMoves) {
        if (screen() == move.screen) {
            playSound(btn);
            (this->*move.exit)();
            initialize();
            return;
        }
    }
}

void GameMain::goBack(const TouchEvent&) {
    // Unlike closeWindow, this clicks before the search, so the sound is played even when no row
    // matches.
    playSound(btn);
    for (const BackMove& move : kBackMoves) {
        if (screen() == move.screen) {
            (this->*move.exit)();
            (this->*move.enter)();
            return;
        }
    }
}

void GameMain::goLink(const TouchEvent&) {
    app.openUrl(settings::kSocialPageAddress);
}

}  // namespace core
