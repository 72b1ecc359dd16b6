/*
 * Checks a running headless game against five rules and reports the first one broken as a
 * sentence, with an empty string meaning that all hold. The constructor hooks the game's save
 * signal, and the handler keeps a copy of the last fields saved. The next check() that gets as far
 * as the store rule compares that copy with the file on disk and drops it. The other rules read
 * the live game and keep nothing between calls. The object must be built while the game exists and
 * destroyed before it, since the destructor detaches from the game's signal.
 */
#include "tools/sim/Invariants.h"

#include <algorithm>
#include <cmath>

#include "board/Match_3.h"
#include "platform/StoreFiles.h"
#include "platform/StoreText.h"

namespace sim {

namespace {

using platform::DisplayItem;

// Down and Over are the kinds that count here; an item listening to other kinds alone passes as
// having no handler.
bool hasTouchHandlers(DisplayItem& item) {
    return !item.touches(platform::TouchKind::Down).empty() ||
           !item.touches(platform::TouchKind::Over).empty();
}

// The first item under `item`, itself included, that keeps a touch handler.
DisplayItem* withHandlers(DisplayItem& item) {
    // The item is tested before its children, so in a nested pair the outer holder is the one
    // reported.
    if (hasTouchHandlers(item)) return &item;
    return item.firstOfAllChildren([](DisplayItem& child, int) { return withHandlers(child); });
}

// Joins the names from below the root down to the item. The loop stops at the ancestor without a
// parent, so the root's own name is left out: root > shop > buyBtn gives "shop/buyBtn".
std::string pathOf(const DisplayItem& item) {
    std::string path = item.name();
    for (const DisplayItem* up = item.parent(); up && up->parent(); up = up->parent()) {
        path = up->name() + "/" + path;
    }
    return path;
}

}  // namespace

// The first item of column 0 stands for the whole board. An empty column counts as a board that
// takes no touches. Both the board rule and the monkey's soft-lock watch rest on this answer.
bool boardTakesTouches(const core::GameMain& game) {
    const auto& column = game.match->swappableItems[0];
    return !column.empty() && hasTouchHandlers(*column[0]);
}

Invariants::Invariants(HeadlessGame& game) : game_(game) {
    game_.game().saved.attach(
        {this, [this](const platform::KeyValueStore::Value& fields) { saved(fields); }});
}

Invariants::~Invariants() {
    game_.game().saved.detach(platform::Handler<const platform::KeyValueStore::Value&>(this, {}));
}

// A later save replaces one not yet checked, so after several saves between two checks the last
// successful one is compared.
void Invariants::saved(const platform::KeyValueStore::Value& fields) {
    // A store that could not write keeps its last file, and the save notice says so.
    if (game_.game().so->problem() == platform::KeyValueStore::Problem::None) unchecked_ = fields;
}

std::string Invariants::check() {
    // The order decides which break is reported when several hold at once. The store rule comes
    // last, so a break found earlier leaves the pending save waiting for a later check.
    for (auto rule : {&Invariants::checkBoard, &Invariants::checkHandlers, &Invariants::checkCounts,
                      &Invariants::checkCards, &Invariants::checkStore}) {
        std::string broken = (this->*rule)();
        if (!broken.empty()) return broken;
    }
    return {};
}

std::string Invariants::checkBoard() {
    core::GameMain& game = game_.game();
    // While the board takes no touches, items may be missing or on the move, so there is nothing
    // to hold them to.
    if (!boardTakesTouches(game)) return {};
    const board::Match_3& board = *game.match;
    for (int column = 0; column < board::kColumns; ++column) {
        // The size is tested before the rows are walked, so the loop below asks for no cell that
        // the column lacks.
        if (board.swappableItems[column].size() != board::kRows) {
            return "the board takes touches with " +
                   std::to_string(board.swappableItems[column].size()) + " items in column " +
                   std::to_string(column);
        }
        for (int row = 0; row < board::kRows; ++row) {
            const board::Cell cell{column, row};
            const DisplayItem& item = board.itemAt(cell);
            if (!item.parent() || !item.visible() || item.state() < 1) {
                return "the board takes touches with an item missing at " + std::to_string(column) +
                       "," + std::to_string(row);
            }
            // The hint's pulse moves its items around their cells.
            if (std::ranges::find(board.pulsingItems, cell) != board.pulsingItems.end()) continue;
            // The tween test is separate from the distance test because a moving item can be
            // exactly on its cell at this moment. The small tolerance absorbs floating-point
            // rounding.
            const auto& at = board.pos[column][row];
            if (game.tweener.isTweening(item) || std::abs(item.x() - at.x) > 1e-6 ||
                std::abs(item.y() - at.y) > 1e-6) {
                return "the board takes touches with the item at " + std::to_string(column) + "," +
                       std::to_string(row) + " not settled in its cell";
            }
        }
    }
    return {};
}

std::string Invariants::checkHandlers() {
    core::GameMain& game = game_.game();
    // For these signals no handler at all is accepted; it takes a second one to break the rule,
    // since one event would then do its job twice.
    if (game_.app.lostFocus.size() > 1) return "the lost-focus event has two handlers";
    if (game.gameTimer && game.gameTimer->ticked.size() > 1) return "the day's clock ticks twice";
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        const auto& timer = game.newOrderTimers.timers[slot];
        if (timer && timer->ticked.size() > 1) {
            return "the order timer of slot " + std::to_string(slot) + " has two handlers";
        }
    }
    if (game.match->helpTimer.ticked.size() > 1) return "the hint timer has two handlers";
    // The screens are the root's states: one shows, the others must be inert.
    DisplayItem& root = game.root();
    // Children of state 0 or of the root's present state are passed over, and the rest are
    // searched to their full depth. With the root in state 3, a child of state 2 is searched while
    // those of states 0 and 3 are not.
    const DisplayItem* live = root.firstOfAllChildren([&](DisplayItem& child, int state) {
        return state == 0 || state == root.state() ? nullptr : withHandlers(child);
    });
    if (!live) return {};
    return "\"" + pathOf(*live) + "\" keeps a touch handler on a hidden screen (" + game.screen() +
           " shows)";
}

std::string Invariants::checkCounts() {
    const core::GameMain& game = game_.game();
    // The finite test is needed besides the sign test, because NaN < 0 is false and would slip
    // through.
    if (game.gameCash < 0 || !std::isfinite(game.gameCash)) return "the cash is negative";
    if (game.gameCoins < 0) return "the coins are negative";
    if (game.treats < 0) return "the treats are negative";
    if (game.currentXP < 0 || game.currentDay < 1 || game.currentLevel < 1) {
        return "the experience, day or level is out of range";
    }
    for (int owned : game.boosts.owned) {
        if (owned < 0) return "a boost's stock is negative";
    }
    if (game.roundData[day::kOrdersServed] < 0 || game.roundData[day::kCustomersLost] < 0) {
        return "the day's served or lost count is negative";
    }
    // The arrivals hold slot numbers, which index the needs, so slots without a waiting order are
    // not looked at.
    for (int slot : game.orders.arrivals) {
        for (int need : game.orders.needs[slot]) {
            if (need < 0) return "a waiting order needs a negative count";
        }
    }
    return {};
}

std::string Invariants::checkCards() {
    const core::GameMain& game = game_.game();
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        const DisplayItem* card = game.orders.cards[slot];
        if (!card) continue;
        const bool waiting =
            std::ranges::find(game.orders.arrivals, slot) != game.orders.arrivals.end();
        // One comparison covers both directions, and `waiting` then picks the wording. A slot
        // without a card was skipped above.
        if (waiting != card->visible()) {
            return "the card of slot " + std::to_string(slot) +
                   (waiting ? " is hidden while its order waits"
                            : " shows while no order waits there");
        }
    }
    return {};
}

std::string Invariants::checkStore() {
    if (!unchecked_) return {};
    const nlohmann::json fields = std::move(*unchecked_);
    // Moving the value out leaves the optional engaged, so without this reset the next check would
    // compare a moved-from value with the file.
    unchecked_.reset();
    const platform::store_files::FileRead read =
        platform::store_files::readStoreFile(game_.game().so->file());
    const std::optional<nlohmann::json> stored = platform::parseStoreText(read.bytes);
    if (!stored) return "the store file does not read";
    for (const auto& [key, value] : fields.items()) {
        // Keys that the file holds beyond the saved fields are accepted. contains() must come
        // first: on a const json, operator[] with a missing key is undefined behaviour.
        if (!stored->contains(key) || (*stored)[key] != value) {
            return "the store holds " + key + " = " +
                   (stored->contains(key) ? (*stored)[key].dump() : "nothing") +
                   " but the game saved " + value.dump();
        }
    }
    return {};
}

}  // namespace sim
