#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "core/Settings.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedFields.h"
#include "tests/support/TempFolder.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using Json = platform::KeyValueStore::Value;
using testing_support::savedFields;

Json repeated(const Json& value, std::size_t count) {
    return Json(std::vector<Json>(count, value));
}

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

// A game some way into a career: every key holds something other than its default.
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

void expectFields(const GameMain& game, const Json& expected) {
    Json actual = savedFields(game);
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(actual[key], value) << key;
}

std::string readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A save folder inside a temp folder, and the game launched on it.
class SavedGame {
  public:
    SavedGame() { fs::create_directory(folder()); }

    // Starts the game as a new launch of the app does.
    GameMain& launch() {
        harness_ = std::make_unique<testing_support::Harness>(7, folder());
        return harness_->startToMenu();
    }
    fs::path folder() const { return temp_.path() / "save"; }
    fs::path file(const std::string& suffix = "") const {
        return folder() / (std::string(settings::kStoreName) + ".json" + suffix);
    }
    void store(const Json& fields) const { writeBytes(file(), fields.dump()); }
    Json stored() const { return Json::parse(readBytes(file())); }

  private:
    testing_support::TempFolder temp_;
    std::unique_ptr<testing_support::Harness> harness_;
};

TEST(SavedGameTest, FirstLaunchStartsANewGame) {
    SavedGame saved;
    expectFields(saved.launch(), defaultFields());
}

TEST(SavedGameTest, StoreWithOnlyCashLoadsItAndDefaultsTheRest) {
    SavedGame saved;
    saved.store({{"gameCash", 1234.5}});
    Json expected = defaultFields();
    expected["gameCash"] = 1234.5;
    expectFields(saved.launch(), expected);
}

TEST(SavedGameTest, SavedStateSurvivesARestart) {
    SavedGame saved;
    saved.store(careerFields());
    GameMain& game = saved.launch();
    expectFields(game, careerFields());

    // Buys the third drink upgrade and changes a little of everything else.
    game.drinkUpgrades[2] = true;
    game.gameCash -= 800.75;
    game.currentLevel = 13;
    game.boosts.slots = {"", "pizzaBoost", "customerBoost"};
    game.boosts.owned[3] = 5;
    game.recipesOwned[1][20] = true;
    game.scores = {6000.5, 5000.25, 3000};
    const Json before = savedFields(game);
    game.saveGame();

    EXPECT_EQ(saved.stored(), before) << "the store holds the fifteen keys and nothing else";
    expectFields(saved.launch(), before);
}

TEST(SavedGameTest, EverySaveKeepsThePreviousOneAsTheBackup) {
    SavedGame saved;
    GameMain& game = saved.launch();
    game.saveGame();
    const std::string first = saved.stored().dump();
    game.gameCoins = 40;
    game.saveGame();
    EXPECT_EQ(Json::parse(readBytes(saved.file(".bak"))).dump(), first);
    EXPECT_EQ(saved.stored()["gameCoins"], 40);
}

TEST(SavedGameTest, ExtraIngredientsAndCashRecipesAreAlwaysOwned) {
    SavedGame saved;
    Json fields = careerFields();
    fields["ingredientsUnlocked"] = repeated(false, 3);
    fields["recipesOwned"][0] = repeated(false, 21);
    saved.store(fields);
    expectFields(saved.launch(), careerFields());
}

TEST(SavedGameTest, ResetStartsOverButKeepsCoinsRecipesRecordsAndSettings) {
    SavedGame saved;
    saved.store(careerFields());
    GameMain& game = saved.launch();
    game.saveGame();
    game.resetGame();

    Json expected = careerFields();
    for (const char* key :
         {"currentLevel", "currentDay", "currentXP", "gameCash", "treats", "drinkUpgrades"}) {
        expected[key] = defaultFields()[key];
    }
    expected["boosts"][1] = repeated(0, 6);
    expectFields(game, expected);
    // The reset alone writes nothing: its callers save right after it.
    expectFields(saved.launch(), careerFields());
}

// Each case stores one key's value among an otherwise valid career; a value the
// game cannot use loads as that key's default, and every other key as stored.
TEST(SavedGameTest, EachStoredValueIsCheckedOnItsOwn) {
    struct Case {
        const char* key;
        std::string stored;
        const char* loadsAs = nullptr;  // the default when not given
    };
    const std::string cashRecipes = repeated(true, 21).dump();
    const Case cases[] = {
        {"music", "3"},
        {"music", "0"},
        {"music", "\"1\""},
        {"music", "true"},
        {"music", "1.5"},
        {"music", "2.0", "2"},
        {"swipeEnabled", "1"},
        {"swipeEnabled", "\"true\""},
        {"swipeEnabled", "null"},
        {"currentLevel", "0"},
        {"currentLevel", "100"},
        {"currentLevel", "-3"},
        {"currentLevel", "12.5"},
        {"currentLevel", "\"12\""},
        {"currentLevel", "[12]"},
        {"currentLevel", "99", "99"},
        {"currentLevel", "20.0", "20"},
        {"currentXP", "-1"},
        {"currentXP", "3.5"},
        {"currentXP", "1e12"},
        {"currentXP", "{}"},
        {"currentDay", "0"},
        {"currentDay", "false"},
        {"gameCash", "\"100\""},
        {"gameCash", "true"},
        {"gameCash", "null"},
        {"gameCash", "[2345.5]"},
        {"gameCash", "-12.25", "-12.25"},
        {"gameCash", "50", "50"},
        {"gameCoins", "-5"},
        {"gameCoins", "2.5"},
        {"gameCoins", "\"5\""},
        {"treats", "-1"},
        {"treats", "100"},
        {"treats", "3.2"},
        {"treats", "99", "99"},
        {"firstPlay", "0"},
        {"firstPlay", "\"false\""},
        {"ingredientsUnlocked", "[false]"},
        {"drinkUpgrades", "[true, true, true]"},
        {"drinkUpgrades", "[true, true, true, true, true]"},
        {"drinkUpgrades", "[1, 0, 0, 0]"},
        {"drinkUpgrades", "true"},
        {"boosts", R"([["tipBoost", "", ""]])"},
        {"boosts", R"([["tipBoost", "", ""], [1, 0, 0, 0, 0]])"},
        {"boosts", R"([["tipBoost", ""], [1, 0, 0, 0, 0, 0]])"},
        {"boosts", R"([["nosuchBoost", "", ""], [1, 0, 0, 0, 0, 0]])"},
        {"boosts", R"([["tipBoost", "tipBoost", ""], [1, 0, 0, 0, 0, 0]])"},
        {"boosts", R"([[1, "", ""], [1, 0, 0, 0, 0, 0]])"},
        {"boosts", R"([["", "", ""], [-1, 0, 0, 0, 0, 0]])"},
        {"boosts", R"([["", "", ""], [1.5, 0, 0, 0, 0, 0]])"},
        {"boosts", R"([["", "", ""], [true, 0, 0, 0, 0, 0]])"},
        {"boosts", R"({"slots": ["", "", ""], "owned": [0, 0, 0, 0, 0, 0]})"},
        {"boosts", R"([["", "customerBoost", ""], [0, 0, 0, 0, 0, 2]])",
         R"([["", "customerBoost", ""], [0, 0, 0, 0, 0, 2]])"},
        {"recipesOwned", "[]"},
        {"recipesOwned", R"([[true, true]])"},
        {"recipesOwned", "[" + cashRecipes + ", [true, true]]"},
        {"recipesOwned", "[" + cashRecipes + ", " + repeated(1, 21).dump() + "]"},
        {"recipesOwned", "[" + cashRecipes + ", " + cashRecipes + ", " + cashRecipes + "]"},
        {"stats", "[1, 2, 3]"},
        {"stats", R"([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "x"])"},
        {"stats", R"([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, null])"},
        {"stats", R"([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true])"},
        {"scores", "[5000, 3000]"},
        {"scores", R"([5000, 3000, "10"])"},
        {"scores", "[5000, 3000, 10, 5]"},
        {"scores", "5000"},
    };
    SavedGame saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored as " + c.stored);
        Json fields = careerFields();
        fields.erase(c.key);
        std::string bytes = fields.dump();
        bytes.insert(bytes.size() - 1, ",\"" + std::string(c.key) + "\":" + c.stored);
        writeBytes(saved.file(), bytes);

        Json expected = careerFields();
        expected[c.key] = c.loadsAs ? Json::parse(c.loadsAs) : defaultFields()[c.key];
        GameMain& game = saved.launch();
        EXPECT_TRUE(game.so->movedAside().empty());
        expectFields(game, expected);
    }
}

TEST(SavedGameTest, BrokenFileIsMovedAsideAndTheGameStartsFromTheBackupOrANewGame) {
    struct Case {
        const char* name;
        std::optional<std::string> file, backup;
        bool fromBackup;
    };
    const std::string career = careerFields().dump();
    const Case cases[] = {
        {"unparseable file", "{\"music\": 2, \"curr", career, true},
        {"empty file", "", career, true},
        {"file not an object", "[1, 2, 3]", std::nullopt, false},
        {"missing file", std::nullopt, career, true},
        {"both broken", "not json", "{\"music\": ", false},
        {"missing file, broken backup", std::nullopt, "\x01\x02", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGame saved;
        std::vector<std::pair<std::string, std::string>> broken;  // (name it had, bytes)
        for (const auto& [path, bytes] :
             {std::pair{saved.file(), c.file}, std::pair{saved.file(".bak"), c.backup}}) {
            if (!bytes) continue;
            writeBytes(path, *bytes);
            if (*bytes != career) broken.emplace_back(path.filename().string(), *bytes);
        }

        GameMain& game = saved.launch();
        expectFields(game, c.fromBackup ? careerFields() : defaultFields());
        const auto& moved = game.so->movedAside();
        ASSERT_EQ(moved.size(), broken.size());
        for (std::size_t i = 0; i < moved.size(); ++i) {
            EXPECT_EQ(moved[i].parent_path(), saved.folder());
            EXPECT_TRUE(moved[i].filename().string().starts_with(broken[i].first + ".broken-"))
                << moved[i];
            EXPECT_EQ(readBytes(moved[i]), broken[i].second);
        }
        if (c.file && *c.file != career) {
            EXPECT_FALSE(fs::exists(saved.file()));
        }
    }
}

TEST(SavedGameTest, ASecondBrokenFileIsKeptBesideTheFirst) {
    SavedGame saved;
    std::vector<fs::path> moved;
    for (const char* bytes : {"first broken", "second broken"}) {
        writeBytes(saved.file(), bytes);
        const auto& aside = saved.launch().so->movedAside();
        ASSERT_EQ(aside.size(), 1u);
        moved.push_back(aside[0]);
    }
    EXPECT_NE(moved[0], moved[1]);
    EXPECT_EQ(readBytes(moved[0]), "first broken");
    EXPECT_EQ(readBytes(moved[1]), "second broken");
}

TEST(SavedGameTest, FailedSaveKeepsThePreviousFileAndALaterSaveSucceeds) {
    struct Failure {
        const char* name;
        std::function<void(const SavedGame&)> cause, mend;
    };
    const Failure failures[] = {
        {"temporary file's name taken by a folder",
         [](const SavedGame& saved) { fs::create_directory(saved.file(".tmp")); },
         [](const SavedGame& saved) { fs::remove(saved.file(".tmp")); }},
        {"save folder replaced by a file",
         [](const SavedGame& saved) {
             fs::rename(saved.folder(), saved.folder().string() + ".away");
             writeBytes(saved.folder(), "in the way");
         },
         [](const SavedGame& saved) {
             fs::remove(saved.folder());
             fs::rename(saved.folder().string() + ".away", saved.folder());
         }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        SavedGame saved;
        saved.store(careerFields());
        GameMain& game = saved.launch();
        game.saveGame();
        const std::string previous = readBytes(saved.file());

        failure.cause(saved);
        game.gameCoins = 99;
        game.saveGame();
        EXPECT_FALSE(game.so->commit());
        failure.mend(saved);
        EXPECT_EQ(readBytes(saved.file()), previous);

        game.saveGame();
        EXPECT_EQ(saved.stored()["gameCoins"], 99);
        EXPECT_EQ(saved.launch().gameCoins, 99);
    }
}

}  // namespace
}  // namespace core
