#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameMain.h"
#include "core/Settings.h"

namespace testing_support {

using StoredJson = platform::KeyValueStore::Value;

// The fifteen saved fields of a game, by key, as the store holds them.
inline StoredJson savedFields(const core::GameMain& game) {
    return {{"music", game.music},
            {"swipeEnabled", game.swipeEnabled},
            {"currentLevel", game.currentLevel},
            {"currentXP", game.currentXP},
            {"currentDay", game.currentDay},
            {"gameCash", game.gameCash},
            {"gameCoins", game.gameCoins},
            {"treats", game.treats},
            {"firstPlay", game.firstPlay},
            {"ingredientsUnlocked", game.ingredientsUnlocked},
            {"drinkUpgrades", game.drinkUpgrades},
            {"boosts", StoredJson::array({game.boosts.slots, game.boosts.owned})},
            {"recipesOwned", game.recipesOwned},
            {"stats", game.stats},
            {"scores", game.scores}};
}

// The store file in a save folder, and what it holds now.
inline std::filesystem::path storeFile(const std::filesystem::path& saveFolder) {
    return saveFolder / (std::string(core::settings::kStoreName) + ".json");
}
inline StoredJson storedFields(const std::filesystem::path& saveFolder) {
    std::ifstream in(storeFile(saveFolder), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return StoredJson::parse(bytes.str());
}

}  // namespace testing_support
