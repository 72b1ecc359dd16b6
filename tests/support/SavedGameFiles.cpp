/*
 * Builds, writes and reads back the saved state of a game, both as JSON values and as raw bytes on
 * disk. A test typically writes fields with store(), calls launch() to start a game on that
 * folder, and compares either the live game through expectFields() or the file through stored().
 * The folder exists from construction on, but the harness only from the first launch(), so
 * harness() must not be called before it.
 */
#include "tests/support/SavedGameFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Settings.h"

namespace testing_support {

namespace fs = std::filesystem;

Json repeated(const Json& value, std::size_t count) {
    return Json(std::vector<Json>(count, value));
}

// The boosts entry packs two members into one array, slots first and owned second; defaultFields
// and careerFields have to keep the same order for comparisons to hold.
Json savedFields(const core::GameMain& game) {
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
            {"boosts", Json::array({game.boosts.slots, game.boosts.owned})},
            {"recipesOwned", game.recipesOwned},
            {"stats", game.stats},
            {"scores", game.scores}};
}

// The values are written out rather than taken from a game, so a changed default shows up as a
// mismatch.
Json defaultFields() {
    return {{"music", 1},
            {"swipeEnabled", true},
            {"currentLevel", 1},
            {"currentXP", 0},
            {"currentDay", 1},
            {"gameCash", 100},
            {"gameCoins", 5},
            {"treats", 0},
            {"firstPlay", true},
            {"ingredientsUnlocked", repeated(true, 3)},
            {"drinkUpgrades", repeated(false, 4)},
            {"boosts", Json::array({repeated("", 3), repeated(0, 6)})},
            {"recipesOwned", Json::array({repeated(true, 21), repeated(false, 21)})},
            {"stats", repeated(0, 20)},
            {"scores", repeated(0, 3)}};
}

Json careerFields() {
    Json coinRecipes = repeated(false, 21);
    coinRecipes[0] = coinRecipes[3] = true;
    Json stats = repeated(0, 20);
    stats[0] = 12;
    stats[1] = 3;
    stats[2] = 1500.25;
    stats[5] = 7;
    return {{"music", 2},
            {"swipeEnabled", false},
            {"currentLevel", 12},
            {"currentXP", 340},
            {"currentDay", 30},
            {"gameCash", 2345.5},
            {"gameCoins", 17},
            {"treats", 3},
            {"firstPlay", false},
            {"ingredientsUnlocked", repeated(true, 3)},
            {"drinkUpgrades", {false, true, false, true}},
            {"boosts", Json::array({{"tipBoost", "", "timeBoost"}, {1, 0, 2, 0, 0, 4}})},
            {"recipesOwned", Json::array({repeated(true, 21), coinRecipes})},
            {"stats", stats},
            {"scores", {5000.25, 3000, 10}}};
}

void expectFields(const core::GameMain& game, const Json& expected) {
    Json actual = savedFields(game);
    // Only the keys of `expected` are compared, so a partial object checks just those fields, and
    // each mismatch names its key.
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(actual[key], value) << key;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes can be read back as
    // soon as the function returns. An existing file is replaced, not appended to.
    std::ofstream(path, std::ios::binary) << bytes;
}

SavedGame::SavedGame() {
    fs::create_directory(folder());
}

core::GameMain& SavedGame::launch() {
    // Without this, make_unique would build the new game before the assignment destroyed the old
    // one, and two games would share the folder. References taken from harness() earlier dangle
    // from here on.
    harness_.reset();  // the game before ends first, as an app does
    harness_ = std::make_unique<Harness>(7, folder());
    return harness_->startToMenu();
}

fs::path storeFile(const fs::path& saveFolder) {
    return saveFolder / (std::string(core::settings::kStoreName) + ".json");
}

Json storedFields(const fs::path& saveFolder) {
    return Json::parse(readBytes(storeFile(saveFolder)));
}

fs::path SavedGame::file(const std::string& suffix) const {
    // The suffix goes after the whole file name, extension included: ".x" gives a name ending in
    // ".json.x".
    return storeFile(folder()).string() + suffix;
}

void SavedGame::store(const Json& fields, const std::string& suffix) const {
    writeBytes(file(suffix), fields.dump());
}

Json SavedGame::stored() const {
    return Json::parse(readBytes(file()));
}

}  // namespace testing_support
