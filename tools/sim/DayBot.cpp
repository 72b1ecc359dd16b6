#include "tools/sim/DayBot.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "board/Match_3.h"
#include "screens/ScreenParts.h"

namespace sim {

namespace {

using board::Cell;

// Far longer than any day with every clock item it could find: a day still running
// after this much virtual time is stuck, and the bot stops playing it.
constexpr platform::Millis kGiveUpMs = 20 * 60 * 1000;

bool ingredientAt(const board::KindGrid& kinds, Cell cell) {
    return board::isIngredient(kinds[cell.column][cell.row]);
}

// The ingredients that the runs a swap makes would remove at once (what the
// cascades after it bring is left to chance).
board::KindCounts removedBy(board::KindGrid kinds, const board::Move& move) {
    std::swap(kinds[move.first.column][move.first.row], kinds[move.second.column][move.second.row]);
    board::MarkGrid marks{};
    board::markRuns(board::findRuns(kinds), marks);
    board::KindCounts removed{};
    for (int column = 0; column < board::kColumns; ++column) {
        for (int row = 0; row < board::kRows; ++row) {
            const int kind = kinds[column][row];
            if (marks[column][row] != 0 && board::isIngredient(kind)) ++removed[kind - 1];
        }
    }
    return removed;
}

// How many of the needs the removed ingredients would meet.
int filled(const day::IngredientCounts& needs, const board::KindCounts& removed) {
    int met = 0;
    for (std::size_t kind = 0; kind < needs.size(); ++kind)
        met += std::min(needs[kind], removed[kind]);
    return met;
}

// The swap of two ingredients that fills most of the oldest order's needs, then most
// of all the waiting orders' needs, the earliest found on a tie; the first move when
// no swap of two ingredients is among them (only power items can be set off).
board::Move chooseMove(const board::KindGrid& kinds, const board::MoveList& moves,
                       const day::Orders& orders) {
    day::IngredientCounts oldest{}, all{};
    if (!orders.arrivals.empty()) oldest = orders.needs[orders.arrivals.front()];
    for (int slot : orders.arrivals) {
        for (std::size_t kind = 0; kind < all.size(); ++kind) all[kind] += orders.needs[slot][kind];
    }
    board::Move best = moves[0];
    std::pair<int, int> bestScore{-1, -1};
    for (const board::Move& move : moves) {
        if (!move.isSwap() || !ingredientAt(kinds, move.first) ||
            !ingredientAt(kinds, move.second)) {
            continue;
        }
        const board::KindCounts removed = removedBy(kinds, move);
        const std::pair<int, int> score{filled(oldest, removed), filled(all, removed)};
        if (score > bestScore) {
            best = move;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

DayBot::DayBot(HeadlessGame& harness, DayDriver& driver) : harness_(harness), driver_(driver) {}

DayBot::Tally DayBot::playDay(const StepCheck& check) {
    watched_.popUpWindow = &harness_.item("popUpWindow");
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        watched_.cards[slot] = &harness_.item(screens::numberedName("o", slot + 1));
    }
    watched_.resultsWindow = &harness_.item("resultsWindow");
    watched_.drinkCaption = &harness_.item("drinkStand/textBox");
    watched_.drinkStand = &harness_.item("drinkStand");
    watched_.treatStand = &harness_.item("treatStand");
    Tally tally;
    // Touch steps that go nowhere (a card that does not serve, a move that does not
    // take) would never advance the clock: they count against the budget too.
    const int maxSteps = 4 * static_cast<int>(kGiveUpMs / kWaitMs);
    platform::Millis waited = 0;
    for (int steps = 0; steps < maxSteps && waited < kGiveUpMs; ++steps) {
        if (watched_.resultsWindow->visible()) {
            tally.ended = true;
            break;
        }
        const Step step = nextStep();
        switch (step.action) {
            case Action::RenewBoard:
                ++tally.renewals;
                break;
            case Action::Serve:
                ++tally.serves;
                break;
            case Action::SellDrink:
                ++tally.drinksSold;
                break;
            case Action::UseTreat:
                ++tally.treats;
                break;
            case Action::StartDrink:
                break;
            case Action::Move:
                ++tally.moves;
                tally.powerItems += !step.move.isSwap();
                break;
            case Action::Wait:
                waited += step.waited;
                steps += static_cast<int>(step.waited / kWaitMs) - 1;  // the steps passed over
                break;
        }
        if (check) check(step);
    }
    return tally;
}

DayBot::Step DayBot::nextStep() {
    const platform::DisplayItem& window = *watched_.popUpWindow;
    if (window.visible() && window.stateName() == "noMoves") {
        harness_.touch("popUpWindow/btn");
        return {Action::RenewBoard};
    }
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        const platform::DisplayItem& card = *watched_.cards[slot];
        if (card.visible() && card.stateName() == "ready") {
            harness_.touch(card);
            return {Action::Serve, {}, slot};
        }
    }
    const std::string& drink = watched_.drinkCaption->text();
    if (drink == "READY!") {
        harness_.touch(*watched_.drinkStand);
        return {Action::SellDrink};
    }
    if (drink.empty()) {
        harness_.touch(*watched_.drinkStand);
        return {Action::StartDrink};
    }
    if (harness_.game().treats > 0 && customerAboutToLeave()) {
        harness_.touch(*watched_.treatStand);
        return {Action::UseTreat};
    }
    const board::Match_3& board = driver_.board();
    if (driver_.boardTakesTouches() && !board.possibleMoves.empty()) {
        const auto power = std::find_if(board.possibleMoves.begin(), board.possibleMoves.end(),
                                        [](const board::Move& move) { return !move.isSwap(); });
        const board::Move move =
            power != board.possibleMoves.end()
                ? *power
                : chooseMove(board.kinds(), board.possibleMoves, harness_.game().orders);
        make(move);
        return {Action::Move, move};
    }
    // Only the clock: the tweens' in-between values are what a frame would show,
    // and nothing looks at them until the next touch (their end values are set as
    // they end). Sampling them at every step cost a fifth of a day's play.
    // Four steps in five have nothing due within them: the game they would look at
    // is this one, so the wait runs on to the step that the next event falls in.
    platform::Millis wait = kWaitMs;
    if (const std::optional<platform::Millis> due = harness_.clock.nextDue()) {
        const platform::Millis ahead = *due - harness_.clock.now();
        if (ahead > kWaitMs) wait = (ahead + kWaitMs - 1) / kWaitMs * kWaitMs;
    }
    harness_.input().advance(wait);
    return {.waited = wait};
}

bool DayBot::customerAboutToLeave() const {
    const day::Orders& orders = harness_.game().orders;
    return std::any_of(orders.arrivals.begin(), orders.arrivals.end(),
                       [&](int slot) { return orders.customers[slot].mood <= kTreatMood; });
}

void DayBot::make(const board::Move& move) {
    const auto& cells = harness_.game().itemsPos;
    harness_.touch(*cells[move.first.column][move.first.row]);
    if (move.isSwap()) harness_.touch(*cells[move.second.column][move.second.row]);
}

bool DayBot::dayOver() {
    return harness_.item("resultsWindow").visible();
}

void DayBot::backToDayMenu() {
    driver_.toResultsButtons();
    // Every few days an advert covers the results; the player closes it.
    if (harness_.game().root().find("houseInterstitial"))
        harness_.touch("houseInterstitial/closeBtn");
    if (harness_.item("resultsWindow/gameOverWindow").visible()) {
        // The career ended: home to the main menu, then PLAY.
        harness_.touch("resultsWindow/gameOverWindow/homeBtn");
        driver_.toDayMenu();
    } else {
        harness_.touch("resultsWindow/homeBtn");
    }
    core::GameMain& game = harness_.game();
    while (game.tweener.isTweening(game.root())) harness_.advance(kWaitMs);
}

}  // namespace sim
