/*
 * Plays one career day after another by touching the game's own buttons, and reads the outcome
 * from the game's state. A day runs from the coin shop and the shop through the start window, the
 * boosts and the day bot to the results and back to the day menu. The purchases share section_ and
 * page_, which mirror what the shop shows and hold only while every shop touch goes through
 * buyInSection and leaveShop.
 */
#include "tools/sim/CareerBot.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "progress/ShopPages.h"
#include "progress/ShopRules.h"
#include "screens/ScreenParts.h"

namespace sim {

namespace {

using progress::ShopSection;

constexpr platform::Millis kFadeStepMs = 50;

int coinPrice(const core::ShopRecipe& recipe) {
    // Rounds to the nearest whole coin: 4.6 becomes 5.1 and is cut to 5.
    return static_cast<int>(recipe.shopPrice + 0.5);
}

// The coins the cheapest coin recipe not yet owned costs; 0 when all are owned.
int nextRecipeCoins(const core::GameMain& game) {
    int cheapest = std::numeric_limits<int>::max();
    const auto& rows = game.coinShopRecipes.rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The ownership flags run parallel to the recipe rows, so one index serves both.
        if (!game.recipesOwned[1][r]) cheapest = std::min(cheapest, coinPrice(rows[r]));
    }
    return cheapest == std::numeric_limits<int>::max() ? 0 : cheapest;
}

std::string itemButton(int position) {
    // Positions count from 0 but the buttons from 1, so position 0 asks for number 1.
    return "contents/" + screens::numberedName("btn", position + 1);
}

}  // namespace

CareerBot::CareerBot(HeadlessGame& game, DayDriver& driver, DayBot& bot)
    : game_(game), driver_(driver), bot_(bot) {}

void CareerBot::waitForScreen() {
    core::GameMain& game = game_.game();
    while (game.tweener.isTweening(game.root())) game_.advance(kFadeStepMs);
}

DayRecord CareerBot::playDay(const DayBot::StepCheck& check) {
    shopBetweenDays();
    core::GameMain& game = game_.game();
    DayRecord record;
    // Day and level are read before play, because the level may have changed by the time the bot
    // is back at the menu.
    record.day = game.currentDay;
    record.level = game.currentLevel;
    driver_.toStartWindow();
    prepareBoosts();
    driver_.startPlay();
    if (!bot_.playDay(check).ended) {
        throw std::runtime_error("the day " + std::to_string(record.day) + " at level " +
                                 std::to_string(record.level) + " did not end");
    }
    // This is a reference into the game, so its figures are copied while the results are still up.
    const progress::DaySettlement& settled = game.daySettlement;
    record.served = static_cast<int>(settled.roundData[day::kOrdersServed]);
    record.lost = static_cast<int>(settled.roundData[day::kCustomersLost]);
    record.sales = settled.roundData[day::kSales];
    record.tips = settled.roundData[day::kTips];
    record.costs = settled.roundData[day::kCosts];
    record.customerBonus = settled.customerBonus;
    record.goalBonus = settled.goalBonus;
    record.total = settled.total();
    record.goalMet = settled.goalMet;
    record.experience = settled.experience;
    record.drinks = game.drinkData.sold;
    driver_.toResultsButtons();
    // Asked before backToDayMenu, which leaves the results window.
    record.careerEnded = game_.item("resultsWindow/gameOverWindow").visible();
    bot_.backToDayMenu();
    record.levelAfter = game.currentLevel;
    record.xpAfter = game.currentXP;
    record.cashAfter = game.gameCash;
    record.coinsAfter = game.gameCoins;
    return record;
}

void CareerBot::shopBetweenDays() {
    buyCoinRecipes();
    buyInShop();
}

void CareerBot::buyCoinRecipes() {
    core::GameMain& game = game_.game();
    const auto& rows = game.coinShopRecipes.rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The coins are read again for every row, so each recipe is weighed against what the
        // earlier purchases left.
        if (game.recipesOwned[1][r] || coinPrice(rows[r]) > game.gameCoins) continue;
        game_.touch("btn03");  // COIN SHOP
        waitForScreen();
        const int perPage = progress::kCoinShopItemsPerPage;
        // Each recipe gets its own visit, and the count of touches takes it that the shop opens on
        // its first page. If a page held 6 items, row 8 would need one touch and then the button
        // at position 2.
        for (int page = 1; page <= static_cast<int>(r) / perPage; ++page) game_.touch("nextBtn");
        game_.touch(itemButton(static_cast<int>(r) % perPage));
        game_.touch("backBtn");
        waitForScreen();
    }
}

void CareerBot::buyInSection(const std::string& caption, int perPage, int index) {
    // A change of section goes back only as far as the list of sections; an empty section_ means
    // the shop has to be opened first.
    if (section_ != caption) {
        if (section_.empty()) {
            game_.touch("btn02");  // SHOP
        } else {
            game_.touch("backBtn");  // to the sections
        }
        waitForScreen();
        for (const auto& button : game_.game().btns.items) {
            if (button->get("caption").text() == caption) {
                game_.touch(button->name());
                break;
            }
        }
        waitForScreen();
        section_ = caption;
        page_ = 1;
    }
    // With 3 items a page, index 7 is on page 3 at position 1. At most one of the two loops below
    // runs, moving page_ along with the touches.
    const int page = index / perPage + 1;
    for (; page_ < page; ++page_) game_.touch("nextBtn");
    for (; page_ > page; --page_) game_.touch("prevBtn");
    game_.touch(itemButton(index % perPage));
}

void CareerBot::leaveShop() {
    // Nothing was bought, so the bot never left the day menu and must not touch the back button.
    if (section_.empty()) return;
    game_.touch("backBtn");  // to the sections
    waitForScreen();
    game_.touch("backBtn");  // to the day menu
    waitForScreen();
    section_.clear();
}

void CareerBot::buyInShop() {
    core::GameMain& game = game_.game();
    // With 1000 in cash the visit may spend (1000 - 200) * 0.25 = 200; at 200 or less the budget
    // is 0. It is fixed here for the whole visit and counted down by hand.
    double budget = std::max(0.0, (game.gameCash - kCashReserve) * kSpendShare);
    auto perPage = [](ShopSection section) { return progress::sectionInfo(section).itemsPerPage; };

    // The next drink upgrade: each sells drinks for more.
    for (int k = 0; k < static_cast<int>(game.drinkData.upgrades.size()); ++k) {
        const double price = game.drinkData.upgrades[k].price;
        // The state is asked afresh for each upgrade, so one that goes on sale through the
        // purchase before it can be bought in the same visit.
        if (progress::upgradeState(game.drinkUpgrades, k) == progress::UpgradeState::ForSale &&
            price <= budget) {
            buyInSection("DRINKS", perPage(ShopSection::Drinks), k);
            budget -= price;
        }
    }
    // Treats for the customers about to leave: the largest pack the budget allows.
    if (game.treats < kTreatsWanted) {
        // Packs are tried from the last to the first, which finds the largest only while
        // treatCosts is ordered by size. At most one pack is bought a visit.
        for (int pack = static_cast<int>(game.treatCosts.size()) - 1; pack >= 0; --pack) {
            if (game.treatCosts[pack] <= budget) {
                buyInSection("TREATS", perPage(ShopSection::Treats), pack);
                budget -= game.treatCosts[pack];
                break;
            }
        }
    }
    // Boosts for the next days, the kind held least first, the cheaper on a tie.
    auto held = [&] {
        int total = 0;
        for (int owned : game.boosts.owned) total += owned;
        return total;
    };
    while (held() < kBoostsWanted) {
        int best = -1;
        for (int k = 0; k < static_cast<int>(game.boostData.size()); ++k) {
            if (game.boostData[k].price > budget) continue;
            // With 1, 0 and 0 held at prices 20, 50 and 30, all within budget, the second kind
            // displaces the first as scarcer, then the third displaces the second as cheaper.
            if (best < 0 || game.boosts.owned[k] < game.boosts.owned[best] ||
                (game.boosts.owned[k] == game.boosts.owned[best] &&
                 game.boostData[k].price < game.boostData[best].price)) {
                best = k;
            }
        }
        // No kind fits the budget any more, so the wanted stock is given up for this visit.
        if (best < 0) break;
        buyInSection("BOOSTS", perPage(ShopSection::Boosts), best);
        budget -= game.boostData[best].price;
    }
    leaveShop();
}

void CareerBot::prepareBoosts() {
    core::GameMain& game = game_.game();
    // Every boost held goes into a free slot.
    for (int k = 0; k < progress::kBoostKinds; ++k) {
        // An empty name marks a free slot. The slots are counted again for each kind, as the touch
        // before may have filled one.
        const bool freeSlot = std::ranges::count(game.boosts.slots, std::string()) > 0;
        if (!freeSlot) break;
        if (game.boosts.owned[k] > 0 && !progress::inSlot(game.boosts, game.boostNames[k])) {
            game_.touch("popUpWindow/boostsWindow/" + screens::numberedName("btn", k + 1));
        }
    }
    if (game.currentLevel < game.bonusBoostData.offeredFromLevel) return;
    // The bonus boosts, with the coins that the next coin recipe does not need.
    game_.touch("popUpWindow/btn02");
    for (int i = 0; i < 2; ++i) {
        const int price = game.bonusBoostData.coinPrice[game.bonusOffers[i]];
        // With 30 coins, a next recipe at 20 and both offers at 8, the first leaves 22 and is
        // bought, while the second would leave 14 and is passed over. Once every recipe is owned,
        // the price alone has to be covered.
        if (game.gameCoins - price >= nextRecipeCoins(game)) {
            game_.touch("popUpWindow/" + screens::numberedName("boostBtn", i + 1));
        }
    }
}

}  // namespace sim
