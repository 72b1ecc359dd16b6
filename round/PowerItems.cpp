// The four power items: the coin, the power pizza, the clock and the bomb, set off
// by a tap or caught in a bomb's blast.

#include "board/Match_3.h"
#include "core/Counters.h"
#include "core/GameMain.h"
#include "effects/GlobalFunctions_Particles.h"
#include "round/PowerItemRules.h"

namespace core {

using board::Cell;

namespace {

constexpr int kClockSeconds = 5;
constexpr int kSmallestBlast = 2, kLargestBlast = 4;

}  // namespace

const std::array<GameMain::PowerEffect, 4> GameMain::kPowerEffects{
    &GameMain::gainCoin, &GameMain::servePowerPizza, &GameMain::gainTime, &GameMain::explodeAt};

void GameMain::addCoin(Cell cell) {
    gainCoin(cell);
    removeSwappableItem({{cell}}, false);
}

void GameMain::autoCompleteOrder(Cell cell) {
    servePowerPizza(cell);
    removeSwappableItem({{cell}}, false);
}

void GameMain::addTime(Cell cell) {
    // Only a running day gains time. A clock tapped while the day's clock stands
    // still (no screen offers it, but a touch could slip through) simply goes, so
    // the board refills and takes touches again.
    if (gameTimer->running()) gainTime(cell);
    removeSwappableItem({{cell}}, false);
}

void GameMain::activateBomb(Cell cell) {
    explodeAt(cell);
    const day::Blast blast = day::bombBlast(match->kinds(), cell, match->removalGrid);
    // Every power item caught acts before the blast's ingredients are counted, so a
    // power pizza chooses its order before they fill any.
    for (Cell caught : blast.setOff) {
        const auto item = day::powerItemOf(match->itemAt(caught).state());
        if (item) (this->*kPowerEffects[static_cast<std::size_t>(*item)])(caught);
    }
    removeSwappableItem({blast.cells}, false);
}

void GameMain::gainCoin(Cell) {
    playRandomSound(coins);
    gameCoins = addCount(gameCoins, 1);
    root().get("coinBox").setText(coinCount());
}

void GameMain::servePowerPizza(Cell) {
    playSound(cashRegister);
    if (const std::optional<int> slot = day::powerPizzaOrder(orders)) {
        serveOrder(*slot);
        return;
    }
    // Nothing to serve: a pizza sold over the counter, with no cost, tip or label.
    day::sellOverCounter(ledger, day::kPowerPizzaCash);
    root().get("cashBox").setText(global->formatted(roundCash, true, true));
}

void GameMain::gainTime(Cell) {
    playSound(clockSound);
    gameTime += kClockSeconds;
    global->calculateGameTime(gameTime, root().get("timeBox"));
}

void GameMain::explodeAt(Cell cell) {
    playSound(explode);
    // Centred on the bomb as the stage shows it: the board's items sit in a layer of
    // their own, and an item's position is its top-left corner.
    const platform::DisplayItem& bomb = match->itemAt(cell);
    const platform::Rect at = bomb.stageBounds();
    particles->addExplosion({"white"}, bomb, kSmallestBlast, kLargestBlast, root(),
                            effects::Point{at.x + at.w / 2, at.y + at.h / 2});
}

}  // namespace core
