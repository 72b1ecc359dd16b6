#pragma once

// The treat and drink stands' rules as plain functions.

namespace progress {

// The treat stand's fill state for the stock: 1 empty, 2 for 1-2 treats, 3 for 3-5,
// 4 for 6-50, 5 for 51-99.
constexpr int treatStandState(int treats) {
    if (treats <= 0) return 1;
    if (treats <= 2) return 2;
    if (treats <= 5) return 3;
    if (treats <= 50) return 4;
    return 5;
}

}  // namespace progress
