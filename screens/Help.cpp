// The help pages: a drawn set of pages turned one at a time, the first two with
// sample order cards that look like the cards of a real day.

#include "core/GameMain.h"
#include "round/OrderCard.h"
#include "screens/SampleCards.h"

namespace core {

namespace {

using platform::DisplayItem;

constexpr int kMoodCards = 5;  // page 1: one card for each mood, calmest first

DisplayItem& helpWindow(DisplayItem& screen) {
    return screen.get("helpWindow");
}

// Page 1's cards in the mood colours, from the calmest down to the last mood before
// a customer leaves; page 2's card ready to serve.
void fillSampleCards(DisplayItem& window, int page,
                     const std::array<std::uint32_t, 5>& angerLevels) {
    if (page == 1) {
        for (int i = 1; i <= kMoodCards; ++i) {
            day::CardFace face = screens::kHelpSampleCard;
            face.mood = kMoodCards - i;
            face.colour = angerLevels[face.mood];
            day::showOrderCard(window.get(screens::numberedName("card", i)), face);
        }
    } else if (page == 2) {
        screens::showReadyCard(window.get("card06"));
    }
}

}  // namespace

void GameMain::addHelpListeners() {
    DisplayItem& screen = showScreen("help");
    DisplayItem& window = helpWindow(screen);
    p = 1;
    pt = window.stateCount();
    onTouch(screen.get("closeBtn"), &GameMain::closeWindow);
    window.setState(p);
    screens::showPageButtons(screen, p, pt);
    onTouch(screen.get("nextBtn"), &GameMain::toggleHelp);
    onTouch(screen.get("prevBtn"), &GameMain::toggleHelp);
    fillSampleCards(window, p, angerLevels);
}

void GameMain::toggleHelp(const platform::TouchEvent& event) {
    playSound(btn);
    DisplayItem& screen = root();
    DisplayItem& window = helpWindow(screen);
    p = screens::turnedPage(event, p, pt);
    window.setState(p);
    screens::showPageButtons(screen, p, pt);
    fillSampleCards(window, p, angerLevels);
}

void GameMain::removeHelpListeners() {
    DisplayItem& screen = root();
    offTouch(screen.get("closeBtn"), &GameMain::closeWindow);
    offTouch(screen.get("nextBtn"), &GameMain::toggleHelp);
    offTouch(screen.get("prevBtn"), &GameMain::toggleHelp);
}

}  // namespace core
