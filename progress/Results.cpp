// The end of a day: play stops and the results window opens over the board.

#include "board/Match_3.h"
#include "core/GameMain.h"

namespace core {

using platform::DisplayItem;

void GameMain::endRound() {
    app.lostFocus.detach(platform::Handler<>(this, &GameMain::deactivate));
    stopMusic();
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        stopOrderTimer(slot);
        clearCard(slot);
    }
    removeExtraTweens();
    offTouch(root().get("pauseBtn"), &GameMain::pauseGame);
    detachStands();
    match->endGame(boardLayer(), true);

    // The day's figures as play left them; crediting them comes with the full results.
    DisplayItem& results = root().get("resultsWindow");
    results.get("dayBox").setText("DAY " + global->formatted(currentDay, false, false));
    results.get("goalBox").setText("GOAL: $" + global->formatted(goalData.goal, false, false));
    results.get("completeBox")
        .setText(std::to_string(static_cast<int>(roundData[day::kOrdersServed])));
    results.get("incompleteBox")
        .setText(std::to_string(static_cast<int>(roundData[day::kCustomersLost])));
    results.get("salesBox")
        .setText(util::GlobalFunctions::roundedMoney(roundCash - roundData[day::kTips]));
    results.get("tipsBox").setText(util::GlobalFunctions::roundedMoney(roundData[day::kTips]));
    results.get("costBox").setText(util::GlobalFunctions::roundedMoney(roundData[day::kCosts]));
    results.get("totalBox")
        .setText(util::GlobalFunctions::roundedMoney(roundCash - roundData[day::kCosts]));
    // Shown once the day is credited: the bonuses, the experience and the new cash.
    for (const char* line :
         {"customerBonusBox", "goalBonusBox", "xpBox", "xpBar", "totalCashBox", "resetBtn"}) {
        results.get(line).setVisible(false);
    }
    DisplayItem& home = results.get("homeBtn");
    home.get("caption").setText("DAY MENU");
    onTouch(home, &GameMain::gotoGameMenu);
    tween->fade({&results});
    results.setVisible(true);
}

}  // namespace core
