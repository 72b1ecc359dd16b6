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

// The six boosts, in the order of `boostNames` and `boostData` (their stored names
// are "tipBoost" to "customerBoost").
enum class Boost { Tip, Time, Advertising, Pizza, Ingredient, Customer };
// The five bonus boosts, in the order of `bonusBoostData`.
enum class BonusBoost { SmallerOrders, MorePowerItems, NeededIngredient, BigTip, Patience };

constexpr std::size_t indexOf(Boost boost) {
    return static_cast<std::size_t>(boost);
}
constexpr std::size_t indexOf(BonusBoost boost) {
    return static_cast<std::size_t>(boost);
}
// Whether the bonus boost was bought for today.
inline bool bought(const core::BonusBoostData& data, BonusBoost boost) {
    return data.bought[indexOf(boost)];
}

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

// By kind: whether the day's set-up took one from its stock.
using BoostsTaken = std::array<bool, kBoostKinds>;

// At a day's set-up: each slotted kind is taken once from its own stock, or loses
// its slot when the stock is empty. Returns the kinds taken.
BoostsTaken consumeBoosts(Boosts& boosts, const BoostNames& names);
// When a day is abandoned: one back, without a cap, to the stock of each slotted
// kind that the day's set-up took; the slots stay filled. A kind first put in a
// slot in the start-of-day window was never taken, so it gets nothing back:
// leaving the day again and again must not make boosts out of nothing.
void returnBoosts(Boosts& boosts, const BoostNames& names, const BoostsTaken& taken);

enum class Toggle { Removed, Placed, NoStock, NoSlot };
// A touch on boost kind k in the start-of-day window: a slotted kind leaves its slot;
// otherwise a kind in stock takes the lowest empty slot. The stock does not change.
Toggle toggleBoost(Boosts& boosts, const BoostNames& names, int k);

// The day's two bonus-boost offers, always different.
std::array<int, 2> drawBonusOffers(day::Draws& draws);
// Buys bonus boost j for the day when the coins suffice and it is not yet bought.
bool buyBonusBoost(int& coins, core::BonusBoostData& data, int j);

}  // namespace progress
