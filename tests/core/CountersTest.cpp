/*
 * Runs addCount and addCash over small tables of inputs and checks that the result stops at zero
 * below and at kMostCount or kMostCash above.
 */
#include "core/Counters.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace core {
namespace {

TEST(CountersTest, AdditionsStayWithinTheCareersBounds) {
    struct Case {
        int value, amount, sum;
    };
    // kMostCount plus INT_MAX does not fit in an int, so addCount has to bound the sum without
    // overflowing.
    const Case counts[] = {
        {5, 3, 8},
        {kMostCount - 1, 1, kMostCount},
        {kMostCount, 1, kMostCount},
        {kMostCount, INT_MAX, kMostCount},
        {3, -5, 0},
        {0, INT_MIN, 0},
    };
    for (const Case& c : counts)
        EXPECT_EQ(addCount(c.value, c.amount), c.sum) << c.value << " + " << c.amount;

    struct CashCase {
        double cash, amount, sum;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Infinite amounts land on a bound, while a NaN amount leaves the cash as it was, here 10.
    const CashCase cash[] = {
        {100, 25.5, 125.5}, {kMostCash - 1, 10, kMostCash},
        {10, -25, 0},       {10, inf, kMostCash},
        {10, -inf, 0},      {10, nan, 10},
    };
    for (const CashCase& c : cash)
        EXPECT_EQ(addCash(c.cash, c.amount), c.sum) << c.cash << " + " << c.amount;
}

}  // namespace
}  // namespace core
