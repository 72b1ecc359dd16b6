// Whole days played by the bot through the real touches, at levels across the
// board's bands, with the day's books checked after every step of play.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/Match_3.h"
#include "round/DayState.h"
#include "tests/support/CaseNames.h"
#include "tests/support/Harness.h"
#include "tools/sim/DayBot.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using sim::DayBot;
using sim::DayDriver;
using testing_support::Harness;

constexpr double kMoneyTolerance = 1e-6;  // money compared to well below a cent
constexpr double kPowerPizzaCash = 10;

const char* actionName(DayBot::Action action) {
    switch (action) {
        case DayBot::Action::RenewBoard:
            return "renew board";
        case DayBot::Action::Serve:
            return "serve";
        case DayBot::Action::SellDrink:
            return "sell drink";
        case DayBot::Action::StartDrink:
            return "start drink";
        case DayBot::Action::UseTreat:
            return "use treat";
        case DayBot::Action::Move:
            return "move";
        case DayBot::Action::Wait:
            return "wait";
    }
    return "?";
}

// Keeps the day's books apart from the game's and compares them after every step.
// The takings are split by where they come from, each part found without reading
// roundCash:
//  - ingredient cash, from the board's counts: the itemCounter callback that the
//    day hands the board is wrapped. Every counted removal passes through it,
//    whatever set it off (a move, a cascade, a power item), and nothing else is
//    paid by count; a no-moves renewal does not pass through it, as it pays nothing.
//  - prices, from the orders that a step served: in a step where the orders-served
//    counter rises, the orders that were waiting before it and are gone after it,
//    each found by the recipe name its card showed. Serves come from touches and
//    customers leave only on clock ticks, so a step never holds both, and the gone
//    orders are exactly the served ones, however they were served. A power pizza
//    that finds no order to serve counts a serve and pays $10 with nothing gone:
//    only a step that sets off power items can hold such a serve.
//  - drinks, from the drinks sold: each pays $4 and $1 more for each drink upgrade
//    owned, and costs $1.25.
//  - tips, from the game's own tips counter: each serve's rise is held to the
//    customer's tip range, and the takings check holds their sum to the cash.
// The costs are kept from the served recipes' own counts and the base pizza cost.
class DayBooks {
  public:
    explicit DayBooks(core::GameMain& game) : game_(game) {
        auto& counter = game.match->functions.itemCounter;
        counter = [this, inner = std::move(counter)](const board::KindCounts& counts) {
            for (int kind = 0; kind < core::kIngredientKinds; ++kind) {
                ingredientCash_ += counts[kind] * game_.ingredients.matchCash[kind];
            }
            inner(counts);
        };
        remember();
    }

    void check(const DayBot::Step& step, bool boardTakesTouches, bool dayOver) {
        const day::RoundData& data = game_.roundData;
        const double served = data[day::kOrdersServed] - before_[day::kOrdersServed];
        const double lost = data[day::kCustomersLost] - before_[day::kCustomersLost];
        const double tip = data[day::kTips] - before_[day::kTips];
        const int drinks = game_.drinkData.sold - drinksBefore_;

        std::vector<int> gone;
        for (const auto& [slot, order] : waiting_) {
            if (!game_.orders.active[slot]) gone.push_back(slot);
        }
        // The day's end takes away the orders still waiting, neither served nor lost.
        const bool powerItems = step.action == DayBot::Action::Move && !step.move.isSwap();
        if (!dayOver) {
            if (powerItems) {
                EXPECT_LE(static_cast<double>(gone.size()), served + lost);
            } else {
                EXPECT_EQ(static_cast<double>(gone.size()), served + lost);
            }
        }
        if (step.action == DayBot::Action::Serve) {
            EXPECT_EQ(served, 1);
            EXPECT_EQ(gone, std::vector<int>{step.slot});
        }
        if (served > 0) {
            EXPECT_EQ(lost, 0) << "a serve and a customer leaving in one step";
            for (int slot : gone) pay(waiting_.at(slot));
            if (powerItems)
                prices_ += kPowerPizzaCash * (served - static_cast<double>(gone.size()));
        }
        EXPECT_EQ(drinks, step.action == DayBot::Action::SellDrink ? 1 : 0);
        const int upgrades = static_cast<int>(
            std::count(game_.drinkUpgrades.begin(), game_.drinkUpgrades.end(), true));
        prices_ += drinks * (4 + upgrades);
        costs_ += drinks * 1.25;
        if (step.action == DayBot::Action::UseTreat) {
            EXPECT_EQ(game_.treats, treatsBefore_ - 1);
        } else {
            EXPECT_EQ(game_.treats, treatsBefore_);
        }
        if (served == 1 && gone.size() == 1 && tip != 0) {
            // From the lowest tip up to the highest, the highest itself excluded
            // unless the range is that one amount.
            const std::array<double, 2>& range = waiting_.at(gone.front()).tipRange;
            EXPECT_GE(tip, range[0] - kMoneyTolerance);
            if (range[0] < range[1]) {
                EXPECT_LT(tip, range[1]);
            } else {
                EXPECT_NEAR(tip, range[0], kMoneyTolerance);
            }
            EXPECT_NEAR(tip * 100, std::round(tip * 100), kMoneyTolerance)
                << "tips are whole cents";
        }
        if (served == 0) {
            EXPECT_EQ(tip, 0) << "a tip without a serve";
        }

        EXPECT_NEAR(game_.roundCash, ingredientCash_ + prices_ + data[day::kTips], kMoneyTolerance);
        EXPECT_NEAR(data[day::kCosts], costs_, kMoneyTolerance);
        checkOrders();
        if (boardTakesTouches) checkBoard();
        remember();
    }

  private:
    struct WaitingOrder {
        std::string recipe;
        std::array<double, 2> tipRange;
    };

    void pay(const WaitingOrder& order) {
        const auto& names = game_.recipes.names;
        const auto found = std::find(names.begin(), names.end(), order.recipe);
        ASSERT_NE(found, names.end()) << order.recipe;
        const core::Recipe& recipe = game_.recipes.recipes[found - names.begin()];
        prices_ += recipe.price;
        for (int kind = 0; kind < core::kIngredientKinds; ++kind) {
            costs_ += recipe.amounts[kind] * game_.ingredients.unitCost[kind];
        }
        costs_ += game_.basePizzaCost;
    }

    void checkOrders() {
        const day::Orders& orders = game_.orders;
        for (const auto& needs : orders.needs) {
            for (int need : needs) EXPECT_GE(need, 0);
        }
        std::vector<int> arrivals = orders.arrivals;
        std::sort(arrivals.begin(), arrivals.end());
        EXPECT_EQ(std::adjacent_find(arrivals.begin(), arrivals.end()), arrivals.end())
            << "a slot twice in the arrivals";
        std::vector<int> active;
        for (int slot = 0; slot < day::kOrderSlots; ++slot) {
            if (orders.active[slot]) active.push_back(slot);
        }
        EXPECT_EQ(arrivals, active);
    }

    // A board that takes touches is full and still: 36 items on the display, none moving.
    void checkBoard() {
        platform::DisplayItem& layer = game_.root().get("boardLayer");
        for (const auto& column : game_.match->swappableItems) {
            ASSERT_EQ(column.size(), static_cast<std::size_t>(board::kRows));
            for (const platform::ItemPtr& item : column) {
                EXPECT_EQ(item->parent(), &layer);
                EXPECT_TRUE(item->visible());
                EXPECT_FALSE(game_.tweener.isTweening(*item));
            }
        }
        const auto children = layer.activeChildren();
        EXPECT_EQ(std::count_if(children.begin(), children.end(),
                                [](auto* child) { return child->name() == "swappableItem"; }),
                  board::kColumns * board::kRows);
    }

    void remember() {
        before_ = game_.roundData;
        drinksBefore_ = game_.drinkData.sold;
        treatsBefore_ = game_.treats;
        waiting_.clear();
        for (int slot : game_.orders.arrivals) {
            waiting_[slot] = {game_.orders.cards[slot]->get("orderBox").text(),
                              game_.orders.customers[slot].tip};
        }
    }

    core::GameMain& game_;
    double ingredientCash_ = 0;
    double prices_ = 0;
    double costs_ = 0;
    day::RoundData before_{};
    int drinksBefore_ = 0;
    int treatsBefore_ = 0;
    std::map<int, WaitingOrder> waiting_;
};

struct DayCase {
    const char* name;
    int level;
    std::uint64_t seed;
    int treats = 0;    // in stock as the day begins
    int upgrades = 0;  // drink upgrades owned
    // The power-item bonus boost bought for the day: twice the power items, and the
    // same money for every match and serve.
    bool morePowerItems = false;
};

class PlayedByTheBot : public ::testing::TestWithParam<DayCase> {};

TEST_P(PlayedByTheBot, BooksAddUpAfterEveryStepAndTheDayEnds) {
    const DayCase c = GetParam();
    Harness harness(c.seed);
    DayDriver driver(harness);
    core::GameMain& game = driver.game();
    game.currentLevel = c.level;
    game.treats = c.treats;
    for (int i = 0; i < c.upgrades; ++i) game.drinkUpgrades[i] = true;
    driver.playDay();
    ASSERT_TRUE(driver.boardTakesTouches());
    // A plain day: no boost slotted or bought, so every match pays its table cash and
    // every tip lies in the customer's range. Nothing is matched before play.
    for (const std::string& slot : game.boosts.slots) ASSERT_EQ(slot, "");
    for (bool bought : game.bonusBoostData.bought) ASSERT_FALSE(bought);
    game.bonusBoostData.bought[1] = c.morePowerItems;
    ASSERT_EQ(game.roundCash, 0);

    DayBooks books(game);
    DayBot bot(harness, driver);
    int stepNumber = 0;
    const DayBot::Tally tally = bot.playDay([&](const DayBot::Step& step) {
        ++stepNumber;
        if (::testing::Test::HasFailure()) return;  // the first faulty step tells it
        SCOPED_TRACE(::testing::Message()
                     << "step " << stepNumber << " (" << actionName(step.action) << ") at "
                     << game.clock.now() << " ms");
        books.check(step, driver.boardTakesTouches(), bot.dayOver());
    });

    ASSERT_TRUE(tally.ended);
    EXPECT_EQ(game.gameTime, 0);
    EXPECT_TRUE(harness.item("resultsWindow").visible());
    EXPECT_FALSE(game.gameTimer->running());
    EXPECT_GT(tally.moves, 0);
    EXPECT_GT(tally.drinksSold, 0);
    if (c.level == 1) {
        EXPECT_GT(tally.serves, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(WholeDay, PlayedByTheBot,
                         ::testing::Values(DayCase{"level1_seed1", 1, 1},
                                           DayCase{"level1_seed2", 1, 2, 10},
                                           DayCase{"level20_seed3", 20, 3, 0, 2},
                                           DayCase{"level20_seed4", 20, 4, 10, 0, true},
                                           DayCase{"level60_seed5", 60, 5, 10, 4},
                                           DayCase{"level60_seed6", 60, 6, 0, 0, true},
                                           DayCase{"level99_seed7", 99, 7, 10, 1},
                                           DayCase{"level99_seed8", 99, 8, 0, 4, true}),
                         testing_support::CaseName());

}  // namespace
