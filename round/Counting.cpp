// Counting what the board removes, serving ready orders, choosing each new board
// item, and the window that holds the day when no move is left.

#include <cmath>

#include "board/Match_3.h"
#include "core/GameMain.h"
#include "effects/GlobalFunctions_Tweener.h"
#include "round/DayRules.h"

namespace core {

using platform::DisplayItem;
using platform::TouchEvent;

namespace {

constexpr double kValueLabelDelay = 0.3;
constexpr double kValueLabelSeconds = 1;
constexpr double kValueLabelRise = 50;

// Keeps just the leading ingredient kinds; any later entries in counts are neither paid for nor
// handed to orders.
day::IngredientCounts ingredientCounts(const board::KindCounts& counts) {
    day::IngredientCounts ingredients{};
    for (int kind = 0; kind < kIngredientKinds; ++kind) ingredients[kind] = counts[kind];
    return ingredients;
}

}  // namespace

// With moves left, the given cells are removed and refilled. With none, play stops and the board
// is ended until a tap on the window's button runs resetItems, which resumes play and replaces
// every cell.
void GameMain::removeSwappableItem(const board::RemovalList& cells, bool noMoves) {
    if (!noMoves) {
        match->removeThenAddChildren(boardLayer(), cells, false);
        return;
    }
    // The music, the pause button and the stands stay live over this window.
    popUpWindow().setState("noMoves");
    stopPlay(PlaySpan::NoMoves);
    match->endGame(boardLayer(), false);
    noMovesShowing = true;
    showNoMovesWindow();
}

void GameMain::showNoMovesWindow() {
    DisplayItem& window = popUpWindow();
    window.setState("noMoves");
    tween->fade({&window});
    window.setVisible(true);
    onTouch(window.get("btn"), &GameMain::resetItems);
}

void GameMain::resetItems(const TouchEvent&) {
    playSound(btn);
    DisplayItem& window = popUpWindow();
    // showNoMovesWindow attaches this handler at each showing, so it is detached here to keep the
    // two in pairs.
    offTouch(window.get("btn"), &GameMain::resetItems);
    window.setVisible(false);
    noMovesShowing = false;
    startPlay(PlaySpan::NoMoves);
    match->removeThenAddChildren(boardLayer(), board::allCells(), true);
}

void GameMain::addMultiplier(double, double) {}

// Pays for the match before looking at the orders, so the cash counts even while nobody waits. The
// orders then take what they need, the changed cards get their new numbers, and cards with nothing
// left to collect can be touched to serve them.
void GameMain::itemCounter(const board::KindCounts& counts) {
    playRandomSound(blips);
    const day::IngredientCounts matched = ingredientCounts(counts);
    day::creditMatch(
        ledger, day::matchCash(matched, ingredients, boostSlotted(progress::Boost::Ingredient)));
    root().get("cashBox").setText(global->formatted(roundCash, true, true));
    if (orders.arrivals.empty()) return;
    const auto changed = day::fillOrders(orders, matched);
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        if (!changed[slot]) continue;
        DisplayItem& card = *orders.cards[slot];
        for (int kind = 0; kind < kIngredientKinds; ++kind) {
            const int place = orders.places[slot][kind];
            // Place 0 means the card has no holder for this kind; any other place is the number in
            // the holder's name.
            if (place == 0) continue;
            if (DisplayItem* holder = card.find(screens::numberedName("i", place))) {
                holder->get("textBox/textBox").setText(std::to_string(orders.needs[slot][kind]));
            }
        }
    }
    for (int slot : day::newlyReady(orders)) {
        playSound(ding);
        DisplayItem& card = *orders.cards[slot];
        card.setState("ready");
        // newlyReady leaves out slots already marked, so setting this flag lets the sound and the
        // touch handler come once per order.
        orders.ready[slot] = true;
        onTouch(card, &GameMain::submitOrder);
    }
}

void GameMain::submitOrder(const TouchEvent& event) {
    playSound(cashRegister);
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        // The cards share this handler, so the slot is found by comparing each card's address with
        // the touched item.
        if (orders.cards[slot] == event.currentTarget) {
            serveOrder(slot);
            return;
        }
    }
}

// Finds the recipe by the name written on the card, then books the sale. An order at 8.50 with a
// tip of 1.25 adds 9.75 to the takings, while the recipe's cost and the base cost go to the day's
// costs. The name, the customer's tip range and the card's bounds are all read before clearCard
// runs.
void GameMain::serveOrder(int slot) {
    DisplayItem& card = *orders.cards[slot];
    const std::string& name = card.get("orderBox").text();
    std::size_t index = 0;
    while (index < recipes.names.size() && recipes.names[index] != name) ++index;
    if (index == recipes.names.size()) return;  // a card always names one of today's recipes
    const Recipe& recipe = recipes.recipes[index];
    const double tip =
        day::drawTip(*draws, orders.customers[slot].tip, boostSlotted(progress::Boost::Tip),
                     bonusBought(progress::BonusBoost::BigTip));
    day::serve(ledger, recipe.price, day::recipeCost(recipe, ingredients), basePizzaCost, tip);
    root().get("cashBox").setText(global->formatted(roundCash, true, true));
    const platform::Rect at = card.get("bg").stageBounds();
    // A tip of 0 leaves the label's second line empty instead of showing "+ " and a zero amount.
    floatValueLabel(util::GlobalFunctions::roundedMoney(recipe.price),
                    tip > 0 ? "+ " + util::GlobalFunctions::roundedMoney(tip) : "", at.x + at.w / 2,
                    at.y + at.h / 2);

    clearCard(slot);
    startOrderTimer(slot);
}

void GameMain::floatValueLabel(const std::string& value, const std::string& tip, double x,
                               double y) {
    platform::ItemPtr label = layout().instantiate("OrderValue");
    root().addChild(label, root().state());  // on the game screen only, above all else
    label->get("pizzaValueBox").setText(value);
    label->get("tipBox").setText(tip);
    // x and y give the label's centre: a label 80 wide shown at x = 300 has its left edge at 260.
    label->setPosition(x - label->width() / 2, y - label->height() / 2);
    DisplayItem* labelItem = label.get();
    // After 0.3 seconds the label fades out while rising 50 units over 1 second, and the callback
    // then removes it. The callback holds a plain pointer, so the label must still exist when the
    // tween ends.
    tweener.add(label, platform::TweenSpec{{.alpha = 0.0, .y = label->y() - kValueLabelRise},
                                           kValueLabelSeconds,
                                           kValueLabelDelay,
                                           platform::Ease::Linear,
                                           [this, labelItem] { removeOrderValue(*labelItem); }});
}

void GameMain::removeOrderValue(DisplayItem& label) {
    label.removeFromParent();
}

void GameMain::selectItem(DisplayItem& item) {
    // The needs are summed afresh on each call, so an item chosen after fillOrders has run is
    // weighed against the lowered needs.
    item.setState(day::chooseNewItem(*draws, currentLevel, day::totalNeeds(orders),
                                     bonusBought(progress::BonusBoost::MorePowerItems),
                                     bonusBought(progress::BonusBoost::NeededIngredient)));
}

}  // namespace core
