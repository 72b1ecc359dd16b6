/*
 * Picks who gets a treat and runs a drink's preparation as a countdown: startDrink fixes price and
 * length from the upgrades owned, then each advanceDrink call takes off a second and reports the
 * share done.
 */
#include "progress/StandRules.h"

#include <algorithm>

namespace progress {

std::optional<int> giveTreat(int& treats, day::Orders& orders) {
    if (treats <= 0) return std::nullopt;
    std::optional<int> chosen;
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        if (!orders.active[slot]) continue;
        // Later slots win ties: the highest slot among the least patient.
        if (!chosen || orders.customers[slot].mood <= orders.customers[*chosen].mood) chosen = slot;
    }
    if (!chosen) return std::nullopt;
    --treats;
    day::CustomerRecord& customer = orders.customers[*chosen];
    customer.mood = kTreatedMood;
    customer.countdown = customer.stepLength;
    return chosen;
}

core::DrinkInPreparation startDrink(const std::array<bool, 4>& upgrades) {
    const auto owned = std::count(upgrades.begin(), upgrades.end(), true);
    // Four flags give a count of 0 to 4, matching the five rows: two upgrades make a 6 dollar
    // drink in 30 seconds.
    const DrinkRecipe& recipe = kDrinksByUpgrades[static_cast<std::size_t>(owned)];
    return {recipe.value, recipe.seconds, recipe.seconds};
}

double advanceDrink(core::DrinkInPreparation& drink) {
    if (drink.secondsLeft > 0) --drink.secondsLeft;
    // A length of zero counts as done, which also keeps the division below from dividing by zero.
    if (drink.preparationTime <= 0) return 1;
    return static_cast<double>(drink.preparationTime - drink.secondsLeft) / drink.preparationTime;
}

}  // namespace progress
