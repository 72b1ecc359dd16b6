#pragma once

#include "round/DayState.h"

// The day's money and counters in one place. Every handler that takes money or
// counts a customer does it through one of these operations, so that the day's
// takings and costs always add up from their parts.

namespace day {

struct DayLedger {
    // The day's takings so far (`roundCash`), everything the player has been paid.
    double cash = 0;
    // The day's counters (`roundData`): orders served, customers lost, tips and costs;
    // the sales and the profit are filled in when the day is settled.
    RoundData counters{};

    // The parts the takings and the costs are made of.
    double ingredientCash = 0;  // paid for the matched ingredients
    double prices = 0;          // the served orders' prices
    double counterSales = 0;    // pizzas sold over the counter and drinks sold
    double recipeCosts = 0;     // the served recipes' ingredients
    double baseCosts = 0;       // each served pizza's base, and each drink sold
};

// Matched ingredients, paid at `cash`.
void creditMatch(DayLedger& ledger, double cash);
// An order served at its recipe's price, with its costs and the customer's tip (0 for
// none).
void serve(DayLedger& ledger, double price, double recipeCost, double baseCost, double tip);
// A pizza sold over the counter, with no order to serve: no cost, no tip.
void sellOverCounter(DayLedger& ledger, double cash);
// A drink sold at `value`, costing `cost`.
void sellDrink(DayLedger& ledger, double value, double cost);
// A customer who left before being served.
void loseCustomer(DayLedger& ledger);

}  // namespace day
