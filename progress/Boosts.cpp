/*
 * Applies the boost rules to slots that hold identifiers and a stock counted by kind, with
 * boostKind leading from one to the other. Toggling changes the slots alone; the stock is paid in
 * consumeBoosts, whose result returnBoosts needs to undo that payment. Bonus boosts stand apart
 * from both: they are paid for in coins and marked as bought in their own data.
 */
#include "progress/Boosts.h"

#include <algorithm>

#include "core/Counters.h"

namespace progress {

int boostKind(const BoostNames& names, const std::string& id) {
    const auto found = std::find(names.begin(), names.end(), id);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool inSlot(const Boosts& boosts, const std::string& id) {
    // Without the first test an empty identifier would match any empty slot.
    return !id.empty() &&
           std::find(boosts.slots.begin(), boosts.slots.end(), id) != boosts.slots.end();
}

int freeSlots(const Boosts& boosts) {
    return static_cast<int>(std::count(boosts.slots.begin(), boosts.slots.end(), ""));
}

std::string slotsText(const Boosts& boosts) {
    const int free = freeSlots(boosts);
    return "you have " + std::to_string(free) + (free == 1 ? " slot" : " slots") + " available";
}

BoostsTaken consumeBoosts(Boosts& boosts, const BoostNames& names) {
    BoostsTaken taken{};
    for (std::string& slot : boosts.slots) {
        if (slot.empty()) continue;
        // An identifier of no known kind has no stock either, so it loses its slot.
        const int kind = boostKind(names, slot);
        // With a stock of 1, this day takes it and the slot stays filled at stock 0; the next
        // set-up finds nothing left and clears the slot.
        if (kind >= 0 && boosts.owned[kind] > 0) {
            --boosts.owned[kind];
            taken[kind] = true;
        } else {
            slot.clear();
        }
    }
    return taken;
}

void returnBoosts(Boosts& boosts, const BoostNames& names, const BoostsTaken& taken) {
    for (const std::string& slot : boosts.slots) {
        const int kind = boostKind(names, slot);
        if (kind >= 0 && taken[kind]) boosts.owned[kind] = core::addCount(boosts.owned[kind], 1);
    }
}

Toggle toggleBoost(Boosts& boosts, const BoostNames& names, int k) {
    const std::string& id = names[k];
    auto& slots = boosts.slots;
    // Looked for before the stock is checked, so that a kind whose last boost is already taken can
    // still leave its slot.
    if (const auto slotted = std::find(slots.begin(), slots.end(), id); slotted != slots.end()) {
        slotted->clear();
        return Toggle::Removed;
    }
    if (boosts.owned[k] == 0) return Toggle::NoStock;
    const auto empty = std::find(slots.begin(), slots.end(), "");
    if (empty == slots.end()) return Toggle::NoSlot;
    *empty = id;
    return Toggle::Placed;
}

std::array<int, 2> drawBonusOffers(day::Draws& draws) {
    const int first = draws.between(0, kBonusBoosts - 1);
    // The second is drawn from the four left: the values from the first up move one on.
    int second = draws.between(0, kBonusBoosts - 2);
    // With a first of 2, a draw of 1 stays 1 while 2 and 3 become 3 and 4, so the two never match.
    if (second >= first) ++second;
    return {first, second};
}

bool buyBonusBoost(int& coins, core::BonusBoostData& data, int j) {
    // Both tests come before any change, so a refusal leaves the coins alone and a second touch is
    // not charged again. Coins equal to the price are enough.
    if (coins < data.coinPrice[j] || data.bought[j]) return false;
    coins -= data.coinPrice[j];
    data.bought[j] = true;
    return true;
}

}  // namespace progress
