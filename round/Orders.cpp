// Customers and their orders: the day's recipes, the order places' timers, a
// customer's arrival and the patience that wears down while they wait.

#include "core/GameMain.h"
#include "round/DayRules.h"
#include "round/OrderCard.h"

namespace core {

using platform::DisplayItem;

// Replaces the whole recipe set for the current level. setUpDay runs this before play, as
// getNewOrder both draws from `recipes` and looks up the drawn recipe's name there.
void GameMain::configureRecipes() {
    recipes = day::configureRecipes(buildBasicRecipes(), additionalRecipes, coinShopRecipes,
                                    recipesOwned, currentLevel);
}

// With `firstDelay` the wait is the one already drawn in beginRound; otherwise a new one is drawn
// here from the level's customer data.
void GameMain::startOrderTimer(int slot, bool firstDelay) {
    const double halfSeconds =
        firstDelay
            ? newOrderTimers.firstDelays[slot]
            : day::orderDelay(*draws, customerData, boostSlotted(progress::Boost::Advertising));
    auto& timer = newOrderTimers.timers[slot];
    timer = std::make_unique<platform::Timer>(clock, day::delayMillis(halfSeconds));
    // The timer has just been made anew, so the slot's handler has to be attached at each start.
    timer->ticked.attach(newOrderTimers.handlers[slot]);
    timer->start();
}

// Does nothing for a slot whose timer was never started. The stopped timer stays in its place, and
// stopDayTimers then notes it as not running, so resuming a pause leaves it still.
void GameMain::stopOrderTimer(int slot) {
    auto& timer = newOrderTimers.timers[slot];
    if (!timer) return;
    timer->stop();
    timer->ticked.detach(newOrderTimers.handlers[slot]);
}

void GameMain::newOrderTimerComplete01() {
    getNewOrder(0);
}
void GameMain::newOrderTimerComplete02() {
    getNewOrder(1);
}
void GameMain::newOrderTimerComplete03() {
    getNewOrder(2);
}
void GameMain::newOrderTimerComplete04() {
    getNewOrder(3);
}

void GameMain::getNewOrder(int slot) {
    // The timer stops before the order is placed, so one start brings one customer; another tick
    // would put a new order over the waiting one.
    stopOrderTimer(slot);
    playSound(bell);
    const day::NewOrder order = day::drawOrder(*draws, recipes, customerData, customers,
                                               bonusBought(progress::BonusBoost::SmallerOrders));
    day::placeOrder(orders, slot, order);
    // The braces fill CardFace by position, so these values must keep the order of its fields.
    day::showOrderCard(
        *orders.cards[slot],
        {order.cardState, recipes.names[order.recipe], order.needs, order.places,
         order.customer.markers, order.customer.mood, angerLevels[order.customer.mood]});
}

// Frees the slot without starting its next wait, which is left to the caller: wearDownPatience
// starts one, while stopPlay does not, as the day is over. The card pointer must already be set by
// setUpDay.
void GameMain::clearCard(int slot) {
    DisplayItem& card = *orders.cards[slot];
    offTouch(card, &GameMain::submitOrder);
    card.setVisible(false);
    day::removeOrder(orders, slot);
}

void GameMain::wearDownPatience() {
    if (bonusBought(progress::BonusBoost::Patience)) return;
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        if (!orders.active[slot]) continue;
        day::CustomerRecord& customer = orders.customers[slot];
        // patienceStep works on the record itself, so the mood read below is the one after the
        // drop.
        switch (day::patienceStep(customer)) {
            case day::Patience::Waited:
                break;
            case day::Patience::MoodDropped:
                day::showMood(*orders.cards[slot], customer.mood, angerLevels[customer.mood]);
                break;
            case day::Patience::Left:
                clearCard(slot);
                startOrderTimer(slot);
                playSound(grunt);
                day::loseCustomer(ledger);
                break;
        }
    }
}

}  // namespace core
