#pragma once

#include <algorithm>
#include <cmath>

// The bounds of what a career counts (days, experience, coins, stock and cash), and
// the additions that keep a counter within them. No career comes near the bounds, so
// a stored value beyond them is a broken one, and an addition in play can never
// overflow however long a career runs.
namespace core {

inline constexpr int kMostCount = 1'000'000'000;
inline constexpr double kMostCash = 1e9;

// value + amount, kept from 0 to kMostCount.
constexpr int addCount(int value, int amount) {
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, kMostCount));
}

// cash + amount, kept from 0 to kMostCash; an amount that is not a number changes
// nothing.
inline double addCash(double cash, double amount) {
    const double sum = cash + amount;
    return std::isnan(sum) ? cash : std::clamp(sum, 0.0, kMostCash);
}

}  // namespace core
