/*
 * Runs the game through save, relaunch and damage to its files, comparing the fields it comes up
 * with against a full career or the defaults of a new game. A test puts content in the store,
 * launches, and reads the result from the running game or back from disk. The main file is read
 * first and the .bak copy stands in when that file is missing or broken. A single unusable value
 * costs only its own key, while a file that can't be read as an object is set aside whole.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/SavedGameFiles.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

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
    // The snapshot is taken before the save, so a save that altered the running game or dropped a
    // field would differ from it. It is also a copy, which the relaunch below can't change.
    const Json before = savedFields(game);
    game.saveGame();

    EXPECT_EQ(saved.stored(), before) << "the store holds the fifteen keys and nothing else";
    expectFields(saved.launch(), before);
}

TEST(SavedGameTest, EverySaveKeepsThePreviousOneAsTheBackup) {
    SavedGame saved;
    GameMain& game = saved.launch();
    game.saveGame();
    // Kept as text because the next save replaces the main file. After that save the backup must
    // hold this content, without the 40 coins, and the main file the new one.
    const std::string first = saved.stored().dump();
    game.gameCoins = 40;
    game.saveGame();
    EXPECT_EQ(Json::parse(readBytes(saved.file(".bak"))).dump(), first);
    EXPECT_EQ(saved.stored()["gameCoins"], 40);
}

TEST(SavedGameTest, ExtraIngredientsAndCashRecipesAreAlwaysOwned) {
    SavedGame saved;
    Json fields = careerFields();
    // The career fields have these flags set, so storing false and still expecting the plain
    // career shows that loading turns them on whatever the file says. Group 0 of recipesOwned is
    // the cash recipes, 21 of them.
    fields["ingredientsUnlocked"] = repeated(false, 3);
    fields["recipesOwned"][0] = repeated(false, 21);
    saved.store(fields);
    expectFields(saved.launch(), careerFields());
}

TEST(SavedGameTest, ResetStartsOverButKeepsCoinsRecipesRecordsAndSettings) {
    SavedGame saved;
    saved.store(careerFields());
    GameMain& game = saved.launch();
    // Puts the career on disk through the game's own save first. The last check can then tell a
    // reset that stayed in memory from one that reached the file.
    game.saveGame();
    game.resetGame();

    Json expected = careerFields();
    for (const char* key :
         {"currentLevel", "currentDay", "currentXP", "gameCash", "treats", "drinkUpgrades"}) {
        expected[key] = defaultFields()[key];
    }
    // boosts is a pair, the slots and then the six owned counts. Only the counts go back to zero;
    // the expected slots are still those of the career.
    expected["boosts"][1] = repeated(0, 6);
    expectFields(game, expected);
    // The reset alone writes nothing: its callers save right after it.
    expectFields(saved.launch(), careerFields());
}

// Each case stores one key's value among an otherwise valid career; a value the
// game cannot use loads as that key's default, and every other key as stored.
TEST(SavedGameTest, EachStoredValueIsCheckedOnItsOwn) {
    // stored is raw JSON text and not a parsed value, so a case can give the wrong type, a
    // fraction or an exponent exactly as it would stand in the file.
    struct Case {
        const char* key;
        std::string stored;
        const char* loadsAs = nullptr;  // the default when not given
    };
    // A valid first group of 21, so that in the cases using it the fault lies in the second group
    // or in the number of groups.
    const std::string cashRecipes = repeated(true, 21).dump();
    // Neighbouring cases pin the limits: level 99 loads but 100 gives the default, and XP
    // 1000000000 loads but 1000000001 does not. A whole number written as 2.0 counts as an
    // integer, while 1.5 does not. Lists are taken or refused whole: one bad count in boosts also
    // discards its valid slots.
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
        {"currentXP", "2147483647"},
        {"currentXP", "1000000001"},
        {"currentXP", "1000000000", "1000000000"},
        {"currentDay", "0"},
        {"currentDay", "false"},
        {"currentDay", "2147483647"},
        {"gameCash", "\"100\""},
        {"gameCash", "true"},
        {"gameCash", "null"},
        {"gameCash", "[2345.5]"},
        {"gameCash", "-12.25"},
        {"gameCash", "-1e308"},
        {"gameCash", "1e308"},
        {"gameCash", "1000000000.5"},
        {"gameCash", "0", "0"},
        {"gameCash", "50", "50"},
        {"gameCoins", "-5"},
        {"gameCoins", "2.5"},
        {"gameCoins", "\"5\""},
        {"gameCoins", "2147483647"},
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
        {"boosts", R"([["", "", ""], [2147483647, 0, 0, 0, 0, 0]])"},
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
        {"scores", "[5000, 3000, -10]"},
        {"scores", "[1e300, 3000, 10]"},
    };
    // One store serves all the cases. Each case overwrites the main file, and the save at its end
    // leaves a healthy file behind.
    SavedGame saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored as " + c.stored);
        Json fields = careerFields();
        // Removes the valid value first, or the key would appear twice in the object.
        fields.erase(c.key);
        std::string bytes = fields.dump();
        // Inserts just before the closing brace: {"a":1} has 7 characters, so the text goes in at
        // 6 and gives {"a":1,"music":3}. The leading comma is valid only because other keys remain
        // in the object.
        bytes.insert(bytes.size() - 1, ",\"" + std::string(c.key) + "\":" + c.stored);
        writeBytes(saved.file(), bytes);

        Json expected = careerFields();
        expected[c.key] = c.loadsAs ? Json::parse(c.loadsAs) : defaultFields()[c.key];
        GameMain& game = saved.launch();
        // A bad value must not condemn the file. Were it moved aside, the other keys would come
        // from the backup or the defaults instead of from this file.
        EXPECT_TRUE(game.so->movedAside().empty());
        expectFields(game, expected);
        // A save writes every key whole, whatever the shape of the value it replaces.
        game.saveGame();
        EXPECT_EQ(saved.stored(), savedFields(game));
    }
}

TEST(SavedGameTest, BrokenFileIsMovedAsideAndTheGameStartsFromTheBackupOrANewGame) {
    struct Case {
        // An empty optional means the file is not created at all, which differs from an empty
        // string, a file of zero bytes that counts as broken.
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
        // A fresh store for each case, so no backup or moved file from an earlier one can supply
        // the state.
        SavedGame saved;
        std::vector<std::pair<std::string, std::string>> broken;  // (name it had, bytes)
        // The main file comes before the backup because the loop below matches movedAside by
        // index, in that order.
        for (const auto& [path, bytes] :
             {std::pair{saved.file(), c.file}, std::pair{saved.file(".bak"), c.backup}}) {
            if (!bytes) continue;
            writeBytes(path, *bytes);
            // Whatever is not the healthy career text is expected to be moved, under its old name
            // and with its bytes unchanged.
            if (*bytes != career) broken.emplace_back(path.filename().string(), *bytes);
        }

        GameMain& game = saved.launch();
        expectFields(game, c.fromBackup ? careerFields() : defaultFields());
        const auto& moved = game.so->movedAside();
        // Stops the test on a mismatch, since the loop indexes both lists with the same i.
        ASSERT_EQ(moved.size(), broken.size());
        for (std::size_t i = 0; i < moved.size(); ++i) {
            EXPECT_EQ(moved[i].parent_path(), saved.folder());
            EXPECT_TRUE(moved[i].filename().string().starts_with(broken[i].first + ".broken-"))
                << moved[i];
            EXPECT_EQ(readBytes(moved[i]), broken[i].second);
        }
        // Starting from the backup does not rewrite the main file, so its name stays free until
        // the next save.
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
        // Copies the path out, because aside refers to a list owned by the game just launched.
        // Each launch lists only what it moved itself, hence the size of 1 both times.
        moved.push_back(aside[0]);
    }
    EXPECT_NE(moved[0], moved[1]);
    EXPECT_EQ(readBytes(moved[0]), "first broken");
    EXPECT_EQ(readBytes(moved[1]), "second broken");
}

TEST(SavedGameTest, FailedSaveKeepsThePreviousFileAndALaterSaveSucceeds) {
    struct Failure {
        const char* name;
        // cause makes saving impossible and mend undoes it, leaving the files as they were before.
        std::function<void(const SavedGame&)> cause, mend;
    };
    const Failure failures[] = {
        {"save folder replaced by a file",
         [](const SavedGame& saved) {
             // The real folder is set aside intact and a plain file takes its name, so nothing can
             // be created under that path. Mending must remove the file before the folder can have
             // its name back.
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
        // A failed save is reported through problem and the notice, and the game keeps running
        // with its 99 coins in memory.
        EXPECT_EQ(game.so->problem(), platform::KeyValueStore::Problem::CommitFailed);
        EXPECT_TRUE(saved.harness().item("saveNotice").visible());
        // Must come before the read below, as the saved file can't be reached by its path while
        // the folder is away.
        failure.mend(saved);
        EXPECT_EQ(readBytes(saved.file()), previous);

        // The same game saves again without a relaunch: the notice goes away and the 99 coins that
        // failed to reach the disk are now written.
        game.saveGame();
        EXPECT_FALSE(saved.harness().item("saveNotice").visible());
        EXPECT_EQ(saved.stored()["gameCoins"], 99);
        EXPECT_EQ(saved.launch().gameCoins, 99);
    }
}

}  // namespace
}  // namespace core
