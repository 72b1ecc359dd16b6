// The treat stand and the drink stand: set up as a day begins, live while it is
// played.

#include <cmath>

#include "core/GameMain.h"
#include "progress/StandRules.h"
#include "round/OrderCard.h"

namespace core {

using platform::DisplayItem;
using platform::TouchEvent;
using progress::DrinkStage;

void GameMain::showTreatStand() {
    DisplayItem& stand = root().get("treatStand");
    stand.setState(progress::treatStandState(treats));
    stand.get("textBox").setText("x" + std::to_string(treats));
}

void GameMain::resetDrinkStand() {
    drinkData.sold = 0;
    DisplayItem& stand = root().get("drinkStand");
    stand.setState("open");
    setDrinkStage(DrinkStage::Idle);
    stand.get("masker").setScaleY(0);
}

// giveTreat picks the customer and updates the stock and the order; the rest brings the sound, the
// card and the stand into line with that. When it returns no slot, nothing is redrawn.
void GameMain::useTreat(const TouchEvent&) {
    if (const std::optional<int> slot = progress::giveTreat(treats, orders)) {
        playRandomSound({&mmm, &burp});
        day::showMood(*orders.cards[*slot], progress::kTreatedMood,
                      angerLevels[progress::kTreatedMood]);
        showTreatStand();
    }
    // Every touch on the stand saves, a treat given or not: a used treat stays used.
    saveGame();
}

void GameMain::useDrink(const TouchEvent& event) {
    switch (drinkStage) {
        case DrinkStage::Idle:
            playSound(soda);
            drinkData.drink = progress::startDrink(drinkUpgrades);
            setDrinkStage(DrinkStage::Preparing);
            break;
        case DrinkStage::Ready:
            sellDrink(event.stageX, event.stageY);
            break;
        // A tap during preparation is ignored, so a drink can be neither restarted nor sold early.
        case DrinkStage::Preparing:
            break;
    }
}

void GameMain::sellDrink(double x, double y) {
    playSound(cashRegister);
    ++drinkData.sold;
    root().get("drinkStand/masker").setScaleY(0);
    setDrinkStage(DrinkStage::Idle);
    // Going back to Idle changes only the stage and the caption, so the value set when the drink
    // was started can still be read here.
    const double value = drinkData.drink.value;
    floatValueLabel("$" + std::to_string(std::lround(value)), "", x, y);
    // The ledger takes the sale before the cash box is written, so that the box includes it.
    day::sellDrink(ledger, value, progress::kDrinkCost);
    root().get("cashBox").setText(global->formatted(roundCash, true, true));
}

void GameMain::advanceDrink() {
    // Only a drink in preparation moves on. Each call that gets past this test counts as one
    // second, so the calls must come once a second.
    if (drinkStage != DrinkStage::Preparing) return;
    const double fill = progress::advanceDrink(drinkData.drink);
    root().get("drinkStand/masker").setScaleY(fill);
    if (fill >= 1) {
        setDrinkStage(DrinkStage::Ready);
        playSound(liquid);
    }
}

// Stage and caption change together here. The caption is picked by the stage's enum value, so
// kDrinkCaptions must keep the order of DrinkStage.
void GameMain::setDrinkStage(DrinkStage stage) {
    drinkStage = stage;
    root()
        .get("drinkStand/textBox")
        .setText(std::string(progress::kDrinkCaptions[static_cast<std::size_t>(stage)]));
}

}  // namespace core
