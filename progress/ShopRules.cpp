/*
 * Decides what a touch in either shop buys, counts the pages and builds the item texts, without
 * touching a screen. Each buy function tests its refusals before it changes the caller's cash,
 * coins, stock or flags, so a refusal leaves them as they were. The Purchase it returns carries a
 * Feedback kind, which feedbackMessage turns into the player's text.
 */
#include "progress/ShopRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Counters.h"
#include "progress/StandRules.h"

namespace progress {

namespace {

constexpr Purchase kThanks{true, Feedback::Thx};

constexpr Purchase refused(Feedback why) {
    return {false, why};
}

}  // namespace

const std::string& feedbackMessage(Feedback kind) {
    // Indexed by the enum's value, so the messages must stay in the order in which Feedback
    // declares its kinds.
    static const std::array<std::string, 6> messages{
        "Sorry, you do not have enough game cash to purchase this item.",
        "Sorry, you do not have enough game coins to purchase this item.",
        "Sorry, this item is locked until you meet the requirements.",
        "You already own this item.",
        "You cannot purchase any more of this item.",
        "Thank you!",
    };
    return messages[static_cast<std::size_t>(kind)];
}

const SectionInfo* sectionByCaption(std::string_view caption) {
    for (const SectionInfo& info : kShopSections) {
        // Only the label is upper-cased, so the caption must already be in capitals: "RECIPES"
        // matches, "Recipes" does not.
        if (caption == upperCase(info.label)) return &info;
    }
    return nullptr;
}

const SectionInfo& sectionInfo(ShopSection section) {
    return kShopSections[static_cast<std::size_t>(section)];
}

const std::vector<std::string>& sectionCaptions() {
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> made;
        for (const SectionInfo& info : kShopSections) made.push_back(upperCase(info.label));
        return made;
    }();
    return captions;
}

int pageCount(int items, int perPage) {
    if (perPage <= 0) return 1;
    // Adding perPage - 1 rounds the division up: 9 items at 4 a page give 12 / 4 = 3 pages, 8 give
    // 11 / 4 = 2, and no items give 0, raised to 1.
    return std::max(1, (items + perPage - 1) / perPage);
}

int turnPage(int page, int step, int pages) {
    // std::clamp needs an upper bound no lower than its lower one, so a page count under 1 is
    // raised first.
    return std::clamp(page + step, 1, std::max(1, pages));
}

Purchase buyOwnedItem() {
    return refused(Feedback::Owned);
}

Purchase buyBoost(double& cash, Boosts& boosts, int k, double price) {
    int& stock = boosts.owned[k];
    if (stock >= kMaxBoostStock) return refused(Feedback::Maxed);
    if (cash < price) return refused(Feedback::InsufficientFunds);
    cash -= price;
    ++stock;
    return kThanks;
}

Purchase buyTreats(double& cash, int& treats, int count, double price) {
    if (treats >= core::kMaxTreats) return refused(Feedback::Maxed);
    if (cash < price) return refused(Feedback::InsufficientFunds);
    // The stock was tested before the pack is added, so a pack that overshoots still sells: with
    // 95 held, a pack of 10 leaves 99.
    treats = std::min(treats + count, core::kMaxTreats);
    cash -= price;
    return kThanks;
}

UpgradeState upgradeState(const DrinkUpgrades& upgrades, int k) {
    if (upgrades[k]) return UpgradeState::Owned;
    // k == 0 is tested first so that upgrades[-1] is never read.
    return k == 0 || upgrades[k - 1] ? UpgradeState::ForSale : UpgradeState::Locked;
}

Purchase buyDrinkUpgrade(double& cash, DrinkUpgrades& upgrades, int k, double price) {
    switch (upgradeState(upgrades, k)) {
        case UpgradeState::Owned:
            return refused(Feedback::Owned);
        case UpgradeState::Locked:
            return refused(Feedback::Locked);
        case UpgradeState::ForSale:
            break;
    }
    if (cash < price) return refused(Feedback::InsufficientFunds);
    cash -= price;
    upgrades[k] = true;
    return kThanks;
}

int coinRecipePages(int recipeRows) {
    return pageCount(recipeRows, kCoinShopItemsPerPage);
}

int coinShopPages(int recipeRows) {
    return coinRecipePages(recipeRows) + 2;
}

bool isExchangePage(int page, int recipeRows) {
    return page > coinRecipePages(recipeRows);
}

int exchangeOffer(int position, int page, int recipeRows) {
    // Exchange pages are counted from 1 again: 10 recipe rows fill 3 pages, so page 5 is exchange
    // page 2, and position 1 on it gives 1 + 4 * 1 = offer 5, counted from 0.
    return listIndex(position, page - coinRecipePages(recipeRows), kCoinShopItemsPerPage);
}

Purchase buyCoinRecipe(int& coins, bool& owned, int price) {
    if (owned) return refused(Feedback::Owned);
    if (coins < price) return refused(Feedback::InsufficientCoins);
    coins -= price;
    owned = true;
    return kThanks;
}

Purchase exchangeCoins(int& coins, double& cash, int coinsPaid, double dollars) {
    if (coins < coinsPaid) return refused(Feedback::InsufficientCoins);
    // Cash is kept below its bound: an exchange it cannot take whole is refused rather
    // than paid for in full and credited in part.
    if (cash + dollars > core::kMostCash) return refused(Feedback::Maxed);
    coins -= coinsPaid;
    cash += dollars;
    return kThanks;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    // std::toupper must not be given a negative character value, hence the cast to unsigned char
    // first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string requiresText(const core::Recipe& recipe, const core::IngredientTable& ingredients) {
    std::string text = "REQUIRES: ";
    bool first = true;
    for (int i = 0; i < core::kIngredientKinds; ++i) {
        if (recipe.amounts[i] <= 0) continue;
        if (!first) text += ", ";
        text += upperCase(ingredients.names[i]);
        first = false;
    }
    return text;
}

std::string drinkValueText(int k) {
    // The value of a drink made with upgrades 0 to k: the stand's own table.
    const double value = kDrinksByUpgrades.at(static_cast<std::size_t>(k) + 1).value;
    return "COSTS: $" + std::to_string(std::lround(value));
}

}  // namespace progress
