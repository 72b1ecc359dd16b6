#include "round/DayLedger.h"

namespace day {

void creditMatch(DayLedger& ledger, double cash) {
    ledger.cash += cash;
    ledger.ingredientCash += cash;
}

void serve(DayLedger& ledger, double price, double recipeCost, double baseCost, double tip) {
    // The additions keep the order in which a day has always summed them, so that the
    // takings come out the same to the last bit.
    ledger.cash += price;
    ledger.prices += price;
    ledger.counters[kCosts] += recipeCost;
    ledger.recipeCosts += recipeCost;
    if (tip > 0) {
        ledger.counters[kTips] += tip;
        ledger.cash += tip;
    }
    ++ledger.counters[kOrdersServed];
    ledger.counters[kCosts] += baseCost;
    ledger.baseCosts += baseCost;
}

void sellOverCounter(DayLedger& ledger, double cash) {
    ++ledger.counters[kOrdersServed];
    ledger.cash += cash;
    ledger.counterSales += cash;
}

void sellDrink(DayLedger& ledger, double value, double cost) {
    ledger.cash += value;
    ledger.counterSales += value;
    ledger.counters[kCosts] += cost;
    ledger.baseCosts += cost;
}

void loseCustomer(DayLedger& ledger) {
    ++ledger.counters[kCustomersLost];
}

}  // namespace day
