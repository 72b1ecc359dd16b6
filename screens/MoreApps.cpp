// The list of other apps: six to a page, in a new random order on every visit.

#include <algorithm>
#include <string>

#include "core/GameMain.h"
#include "screens/GooglePlay_AppLinks.h"

namespace core {

namespace {

using platform::DisplayItem;
using platform::TouchEvent;
using screens::GooglePlay_AppLinks;

// Made in one place so that attaching and detaching name the same object and the same method.
platform::TouchHandler gotoAppOf(GooglePlay_AppLinks& links) {
    return platform::TouchHandler(&links, &GooglePlay_AppLinks::gotoApp);
}

// Page p of pt: each card behind an app only where an app shows.
void showPage(DisplayItem& screen, const std::vector<DisplayItem*>& appBtns, int p, int pt) {
    // The tiles copy the visibility that setAppsBtns has just given the buttons, so that call must
    // come first.
    for (std::size_t i = 0; i < appBtns.size(); ++i) {
        screen.get(screens::numberedName("tile", static_cast<int>(i) + 1))
            .setVisible(appBtns[i]->visible());
    }
    screens::showPageButtons(screen, p, pt);
}

}  // namespace

void GameMain::addMoreAppsListeners() {
    DisplayItem& screen = showScreen("apps");
    onTouch(screen.get("closeBtn"), &GameMain::closeWindow);
    // The list outlives a visit; without this a second visit would hold twelve buttons instead of
    // six.
    appBtns.clear();
    for (std::size_t i = 0; i < GooglePlay_AppLinks::kPerPage; ++i) {
        appBtns.push_back(&screen.get(screens::numberedName("btn", static_cast<int>(i) + 1)));
    }
    p = 1;
    const std::size_t perPage = GooglePlay_AppLinks::kPerPage;
    // Rounds up to whole pages: 13 apps give (13 + 5) / 6 = 3. An empty list would give 0 and is
    // raised to 1, so that page 1 exists.
    pt = static_cast<int>(std::max<std::size_t>((links->apps.size() + perPage - 1) / perPage, 1));
    links->setAppsBtns(appBtns, p,
                       [this](std::vector<std::size_t>& order) { global->shuffled(order); });
    // The handler belongs to links and not to GameMain, so it is attached to the buttons directly
    // instead of through onTouch.
    for (DisplayItem* button : appBtns) {
        button->attach(platform::TouchKind::Down, gotoAppOf(*links));
    }
    onTouch(screen.get("nextBtn"), &GameMain::toggleMoreApps);
    onTouch(screen.get("prevBtn"), &GameMain::toggleMoreApps);
    showPage(screen, appBtns, p, pt);
}

void GameMain::toggleMoreApps(const TouchEvent& event) {
    playSound(btn);
    DisplayItem& screen = root();
    p = screens::turnedPage(event, p, pt);
    // No reorder is passed here. A fresh shuffle at each turn could show one app on two pages and
    // another on none.
    links->setAppsBtns(appBtns, p);
    showPage(screen, appBtns, p, pt);
}

void GameMain::removeMoreAppsListeners() {
    DisplayItem& screen = root();
    offTouch(screen.get("closeBtn"), &GameMain::closeWindow);
    // Uses the buttons gathered on entry, so appBtns must still be the list that
    // addMoreAppsListeners filled.
    for (DisplayItem* button : appBtns) {
        button->detach(platform::TouchKind::Down, gotoAppOf(*links));
    }
    offTouch(screen.get("nextBtn"), &GameMain::toggleMoreApps);
    offTouch(screen.get("prevBtn"), &GameMain::toggleMoreApps);
}

}  // namespace core
