// The boosts panel and the bonus-boost offers of the start-of-day window, and the
// boosts taken from stock and given back around a day.

#include "core/GameMain.h"

namespace core {

using platform::DisplayItem;
using platform::TouchEvent;

namespace {

constexpr double kDimmed = 0.2;

// Kinds count from 0 and the item names from 1, so kind 0 is the button numbered 1.
DisplayItem& boostButton(DisplayItem& panel, int k) {
    return panel.get(screens::numberedName("btn", k + 1));
}

DisplayItem& countBox(DisplayItem& panel, int k) {
    return panel.get(screens::numberedName("countBox", k + 1));
}

// The kind whose button or count box was touched.
int touchedKind(const TouchEvent& event) {
    // A button and its count box share one handler, so either name leads to the same kind.
    const std::string& name = event.currentTarget->name();
    for (int k = 0; k < progress::kBoostKinds; ++k) {
        if (name == screens::numberedName("btn", k + 1) ||
            name == screens::numberedName("countBox", k + 1)) {
            return k;
        }
    }
    return -1;
}

}  // namespace

// Keeps which kinds were really taken, because `returnBoosts` gives back only those.
void GameMain::consumeBoosts() {
    boostsTaken = progress::consumeBoosts(boosts, boostNames);
}

// Relies on the record of the last `consumeBoosts` and leaves it unchanged, so a second call for
// the same day would add to the stock again.
void GameMain::returnBoosts() {
    progress::returnBoosts(boosts, boostNames, boostsTaken);
}

void GameMain::showBoostsWindow() {
    DisplayItem& window = popUpWindow();
    window.setState("bonusBoosts");
    DisplayItem& panel = window.get("boostsWindow");
    // The caption names the view the button leads to, not the one showing: the panel starts
    // visible, so it offers the bonus boosts.
    window.get("btn02/caption").setText("BONUS BOOSTS");
    panel.setVisible(true);
    panel.get("slotsBox").setText(progress::slotsText(boosts));
    for (int k = 0; k < progress::kBoostKinds; ++k) {
        DisplayItem& button = boostButton(panel, k);
        DisplayItem& count = countBox(panel, k);
        button.setState(k + 1);
        count.setText(std::to_string(boosts.owned[k]));
        button.setAlpha(progress::inSlot(boosts, boostNames[k]) ? 1 : kDimmed);
        onTouch(button, &GameMain::toggleBoosts);
        onTouch(count, &GameMain::toggleBoosts);
    }
    onTouch(window.get("btn02"), &GameMain::toggleBoostWindows);
}

void GameMain::offerBonusBoosts() {
    DisplayItem& window = popUpWindow();
    window.get("coinBox").setText(coinCount());
    // Purchases last until the next offers are drawn; clearing them here makes every bonus boost
    // buyable again.
    bonusBoostData.bought.fill(false);
    bonusOffers = progress::drawBonusOffers(*draws);
    for (int i = 0; i < 2; ++i) {
        // An offer's position and its boost are separate numbers. With offers {3, 0}, the first
        // shows picture state 4 at the price of boost 3, and a touch on the second buys boost 0.
        const int j = bonusOffers[i];
        DisplayItem& offer = window.get(screens::numberedName("boostBtn", i + 1));
        offer.get("picture").setState(j + 1);
        offer.get("priceBox").setText("x" + std::to_string(bonusBoostData.coinPrice[j]));
        offer.get("btn").setState("offered");
        offer.get("padlock").setVisible(false);
        onTouch(offer, &GameMain::buyBonusBoost);
    }
}

void GameMain::toggleBoostWindows(const TouchEvent&) {
    playSound(btn);
    DisplayItem& window = popUpWindow();
    DisplayItem& panel = window.get("boostsWindow");
    const bool showPanel = !panel.visible();
    panel.setVisible(showPanel);
    window.get("btn02/caption").setText(showPanel ? "BONUS BOOSTS" : "BOOSTS");
}

void GameMain::toggleBoosts(const TouchEvent& event) {
    const int k = touchedKind(event);
    if (k < 0) return;
    DisplayItem& panel = popUpWindow().get("boostsWindow");
    DisplayItem& count = countBox(panel, k);
    // The box's own text is the running count, so it must hold a number, as `showBoostsWindow`
    // leaves it. The toggle does not change the stock: a box reading 3 reads 2 once the boost is
    // placed and 3 again once it is removed.
    const int shown = std::stoi(count.text());
    switch (progress::toggleBoost(boosts, boostNames, k)) {
        case progress::Toggle::Removed:
            playSound(powerDown);
            boostButton(panel, k).setAlpha(kDimmed);
            count.setText(std::to_string(shown + 1));
            break;
        case progress::Toggle::Placed:
            playSound(powerUp);
            boostButton(panel, k).setAlpha(1);
            count.setText(std::to_string(shown - 1));
            break;
        // A refused touch changes neither the slots nor the count, so only the sound answers it.
        case progress::Toggle::NoStock:
        case progress::Toggle::NoSlot:
            playSound(thump);
            break;
    }
    panel.get("slotsBox").setText(progress::slotsText(boosts));
}

void GameMain::buyBonusBoost(const TouchEvent& event) {
    // The handler sits on the whole offer, so the current target is the offer item itself; a name
    // other than the second offer's counts as the first.
    const int i = event.currentTarget->name() == "boostBtn02" ? 1 : 0;
    const int j = bonusOffers[i];
    // Also refuses an offer already bought, so touching it twice costs coins once.
    if (!progress::buyBonusBoost(gameCoins, bonusBoostData, j)) {
        playSound(thump);
        return;
    }
    playSound(cashRegister);
    // Read after the purchase has lowered the coins, then shown both in the window and on the
    // screen behind it, which would otherwise disagree.
    const std::string coinText = coinCount();
    popUpWindow().get("coinBox").setText(coinText);
    root().get("coinBox").setText(coinText);
    event.currentTarget->get("btn").setState("bought");
}

}  // namespace core
