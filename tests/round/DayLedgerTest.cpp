/*
 * Runs short lists of ledger operations, each on a fresh DayLedger, and compares the money and the
 * counters with totals worked out by hand. It then checks that cash and costs equal the sums of
 * the parts the ledger keeps beside them, so an operation that updates a total but not its part,
 * or the reverse, is caught.
 */
#include "round/DayLedger.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace day {
namespace {

// One row: the operations in the order they are applied, then the cash, counters, tips and costs
// expected after the last of them.
struct LedgerCase {
    const char* name;
    std::vector<std::function<void(DayLedger&)>> operations;
    double cash;
    int served, lost;
    double tips, costs;
};

// Whatever a day does, its takings and costs are the sums of their parts, and the
// counters count each sale once.
TEST(DayLedger, TakingsAndCostsAddUpFromTheirParts) {
    // These helpers turn amounts into operations for the table. The inner lambda copies its
    // amounts because it runs long after the helper has returned, when a reference would point at
    // nothing.
    const auto match = [](double cash) { return [cash](DayLedger& l) { creditMatch(l, cash); }; };
    const auto serveAt = [](double price, double recipe, double base, double tip) {
        return [=](DayLedger& l) { serve(l, price, recipe, base, tip); };
    };
    const auto counter = [](double cash) {
        return [cash](DayLedger& l) { sellOverCounter(l, cash); };
    };
    const auto drink = [](double value, double cost) {
        return [=](DayLedger& l) { sellDrink(l, value, cost); };
    };
    const auto lose = [](DayLedger& l) { loseCustomer(l); };
    // The whole day adds up as 0.2 + 5 + 0.33 + 5 + 10 + 0.15 + 8.5 + 1.01 = 30.19. Its served
    // count of 3 is the two orders and the counter pizza, as a drink is not an order.
    const LedgerCase cases[] = {
        {"a day of nothing", {}, 0, 0, 0, 0, 0},
        {"matches only", {match(0.3), match(0.45)}, 0.75, 0, 0, 0, 0},
        {"one order with a tip", {match(0.3), serveAt(5, 1.2, 0.5, 0.75)}, 6.05, 1, 0, 0.75, 1.7},
        {"no tip is no tip", {serveAt(6, 2, 0.5, 0)}, 6, 1, 0, 0, 2.5},
        {"a pizza over the counter and a drink", {counter(10), drink(6, 1)}, 16, 1, 0, 0, 1},
        {"a lost customer changes no money",
         {lose, lose, serveAt(5, 1, 0.5, 0.5)},
         5.5,
         1,
         2,
         0.5,
         1.5},
        {"a whole day",
         {match(0.2), serveAt(5, 1.2, 0.5, 0.33), drink(5, 1), lose, counter(10), match(0.15),
          serveAt(8.5, 2.4, 0.5, 1.01)},
         30.19,
         3,
         1,
         1.34,
         5.6},
    };
    for (const LedgerCase& c : cases) {
        DayLedger ledger;
        for (const auto& operation : c.operations) operation(ledger);
        EXPECT_NEAR(ledger.cash, c.cash, 1e-9) << c.name;
        EXPECT_EQ(ledger.counters[kOrdersServed], c.served) << c.name;
        EXPECT_EQ(ledger.counters[kCustomersLost], c.lost) << c.name;
        EXPECT_NEAR(ledger.counters[kTips], c.tips, 1e-9) << c.name;
        EXPECT_NEAR(ledger.counters[kCosts], c.costs, 1e-9) << c.name;
        EXPECT_NEAR(
            ledger.cash,
            ledger.ingredientCash + ledger.prices + ledger.counters[kTips] + ledger.counterSales,
            1e-9)
            << c.name;
        // A drink's cost has to land in one of these two parts as well, or the rows with a drink
        // would fail here.
        EXPECT_NEAR(ledger.counters[kCosts], ledger.recipeCosts + ledger.baseCosts, 1e-9) << c.name;
        EXPECT_EQ(ledger.counters[kSales], 0) << c.name << ": sales are settled at the day's end";
        EXPECT_EQ(ledger.counters[kProfit], 0) << c.name;
    }
}

}  // namespace
}  // namespace day
