// Prints the game's tables that the shops' pictures are drawn from, as JSON, for
// tools/generate_shop_pictures.py: each shop recipe's name and ingredient amounts (by
// kind, cheese first), and the coins of each exchange offer.

#include <iostream>

#include <nlohmann/json.hpp>

#include "core/GameTables.h"

namespace {

nlohmann::json recipes(const core::ShopRecipeTable& table) {
    nlohmann::json rows = nlohmann::json::array();
    for (const core::ShopRecipe& row : table.rows) {
        rows.push_back({{"name", row.name}, {"amounts", row.recipe.amounts}});
    }
    return rows;
}

}  // namespace

int main() {
    const nlohmann::json tables{
        {"cashRecipes", recipes(core::buildAdditionalRecipes())},
        {"coinRecipes", recipes(core::buildCoinShopRecipes())},
        {"exchangeCoins", core::buildExchangeRates().coins},
    };
    std::cout << tables.dump(2) << '\n';
}
