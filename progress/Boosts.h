#pragma once

#include <array>
#include <string>

#include "core/GameTables.h"
#include "round/Draws.h"

// The player's boosts and the day's bonus boosts, and the rules by which boosts are
// slotted, taken from stock and given back, as plain functions over plain data.

namespace progress {

inline constexpr int kBoostKinds = 6;
inline constexpr int kBoostSlots = 3;
inline constexpr int kBonusBoosts = 5;
using BoostNames = std::array<std::string, kBoostKinds>;

// `boosts`: row 0 the three slots, each a boost identifier or ""; row 1 the stock
// of each kind, in the order of the boost names.
struct Boosts {
    std::array<std::string, kBoostSlots> slots;
    std::array<int, kBoostKinds> owned{};
};

// The kind of an identifier, or -1.
int boostKind(const BoostNames& names, const std::string& id);
bool inSlot(const Boosts& boosts, const std::string& id);
int freeSlots(const Boosts& boosts);
// "you have N slots available", "slot" when N is 1.
std::string slotsText(const Boosts& boosts);

// At a day's set-up: each slotted kind is taken once from its own stock, or loses
// its slot when the stock is empty.
void consumeBoosts(Boosts& boosts, const BoostNames& names);
// When a day is abandoned: one back to the stock of each slotted kind, without a
// cap; the slots stay filled.
void returnBoosts(Boosts& boosts, const BoostNames& names);

enum class Toggle { Removed, Placed, NoStock, NoSlot };
// A touch on boost kind k in the start-of-day window: a slotted kind leaves its slot;
// otherwise a kind in stock takes the lowest empty slot. The stock does not change.
Toggle toggleBoost(Boosts& boosts, const BoostNames& names, int k);

// The day's two bonus-boost offers, always different.
std::array<int, 2> drawBonusOffers(day::Draws& draws);
// Buys bonus boost j for the day when the coins suffice and it is not yet bought.
bool buyBonusBoost(int& coins, core::BonusBoostData& data, int j);

}  // namespace progress
