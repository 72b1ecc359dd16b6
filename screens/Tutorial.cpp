// The tutorial pages, shown once on the first start of a day and from the day menu.
// Pages 2 and 3 show a sample order card: waiting for its ingredients, then ready;
// the swap page says whether swiping is on.

#include "core/GameMain.h"
#include "round/OrderCard.h"
#include "screens/SampleCards.h"

namespace core {

namespace {

using platform::DisplayItem;

DisplayItem& tutorialWindow(DisplayItem& screen) {
    return screen.get("TutorialWindow_60");
}

// The pages that show the game as it is: the sample card waiting and ready, and the
// swap page's note on swiping, which speaks of the setting as it stands.
void fillPage(DisplayItem& window, int page, bool swipeEnabled) {
    if (page == 2) day::showOrderCard(window.get("card"), screens::kTutorialSampleCard);
    if (page == 3) screens::showReadyCard(window.get("card"));
    if (DisplayItem* note = window.find("swipeNote")) note->setState(swipeEnabled ? "on" : "off");
}

}  // namespace

void GameMain::addTutorialListeners() {
    // Cleared and saved before the first page appears, so the tutorial counts as seen even if the
    // player leaves it halfway.
    firstPlay = false;
    saveGame();
    DisplayItem& screen = showScreen("tutorial");
    DisplayItem& window = tutorialWindow(screen);
    // The page and the page count are shared with help and the list of apps, so each of these
    // screens sets both on entry.
    p = 1;
    // Each state of the window is one page, so the number of pages follows the layout.
    pt = window.stateCount();
    window.setState(p);
    // Page 1 has no sample card, so nothing needs filling until a page is turned.
    screens::showPageButtons(screen, p, pt);
    onTouch(screen.get("nextBtn"), &GameMain::toggleTutorial);
    onTouch(screen.get("prevBtn"), &GameMain::toggleTutorial);
    onTouch(screen.get("backBtn"), &GameMain::goBack);
    DisplayItem& play = screen.get("playBtn");
    play.get("caption").setText("PLAY");
    // This button also reads PLAY but is not tied to goTo, whose "PLAY" row would run the main
    // menu's exit and open the game menu.
    onTouch(play, &GameMain::initializeGame);
}

void GameMain::toggleTutorial(const platform::TouchEvent& event) {
    playSound(btn);
    DisplayItem& screen = root();
    DisplayItem& window = tutorialWindow(screen);
    p = screens::turnedPage(event, p, pt);
    window.setState(p);
    screens::showPageButtons(screen, p, pt);
    fillPage(window, p, swipeEnabled);
}

// Run by goBack through its table, before the game menu is shown. It must undo each of the four
// handlers attached on entry.
void GameMain::removeTutorialListeners() {
    DisplayItem& screen = root();
    offTouch(screen.get("nextBtn"), &GameMain::toggleTutorial);
    offTouch(screen.get("prevBtn"), &GameMain::toggleTutorial);
    offTouch(screen.get("backBtn"), &GameMain::goBack);
    offTouch(screen.get("playBtn"), &GameMain::initializeGame);
}

}  // namespace core
