// The saved game: every saved field of GameMain is kept in the store under its
// own name. Loading reads each key on its own: a value that is missing, of the
// wrong type or shape, or outside what the game can use gives that field its
// default, and the other fields load as stored.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/Counters.h"
#include "core/GameMain.h"

namespace core {
namespace {

using Json = platform::KeyValueStore::Value;

template <class T>
using Reader = std::function<std::optional<T>(const Json&)>;

std::optional<bool> readBoolean(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

// JSON booleans are not numbers, so `true` is refused here.
std::optional<double> readFinite(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

// A whole number from lo to hi; a real counts when it is whole. A counter that play
// adds to is bounded so that no addition can overflow it.
Reader<int> wholeIn(int lo, int hi = kMostCount) {
    return [lo, hi](const Json& value) -> std::optional<int> {
        const std::optional<double> number = readFinite(value);
        if (!number || std::floor(*number) != *number || *number < lo || *number > hi) {
            return std::nullopt;
        }
        return static_cast<int>(*number);
    };
}

// Cash from nothing to the most a career can hold: the money form shows no sign.
std::optional<double> readCash(const Json& value) {
    const std::optional<double> number = readFinite(value);
    if (!number || *number < 0 || *number > kMostCash) return std::nullopt;
    return number;
}

// A list of exactly N entries, each of which reads.
template <class T, std::size_t N>
Reader<std::array<T, N>> listOf(Reader<T> entry) {
    return [entry](const Json& value) -> std::optional<std::array<T, N>> {
        if (!value.is_array() || value.size() != N) return std::nullopt;
        std::array<T, N> list{};
        for (std::size_t i = 0; i < N; ++i) {
            std::optional<T> read = entry(value[i]);
            if (!read) return std::nullopt;
            list[i] = std::move(*read);
        }
        return list;
    };
}

// Row 0: the three slots, each empty or a boost identifier, no identifier twice;
// row 1: the six owned counts.
Reader<GameMain::Boosts> boostsReader(const std::array<std::string, 6>& boostNames) {
    const Reader<std::string> slot = [boostNames](const Json& value) -> std::optional<std::string> {
        if (!value.is_string()) return std::nullopt;
        const std::string& name = value.get_ref<const std::string&>();
        if (!name.empty() &&
            std::find(boostNames.begin(), boostNames.end(), name) == boostNames.end()) {
            return std::nullopt;
        }
        return name;
    };
    const auto readSlots = listOf<std::string, 3>(slot);
    const auto readOwned = listOf<int, 6>(wholeIn(0));
    return [readSlots, readOwned](const Json& value) -> std::optional<GameMain::Boosts> {
        if (!value.is_array() || value.size() != 2) return std::nullopt;
        auto slots = readSlots(value[0]);
        const auto owned = readOwned(value[1]);
        if (!slots || !owned) return std::nullopt;
        for (const std::string& name : *slots) {
            if (!name.empty() && std::count(slots->begin(), slots->end(), name) > 1)
                return std::nullopt;
        }
        return GameMain::Boosts{std::move(*slots), *owned};
    };
}

template <class T>
Json toJson(const T& field) {
    return Json(field);
}

Json toJson(const GameMain::Boosts& boosts) {
    return Json::array({boosts.slots, boosts.owned});
}

// Writes a field into its stored value. Where that value is a list of as many
// entries already, the entries are written in place: a save would otherwise make
// every list afresh and free the old one, for every key.
template <class T>
void writeJson(Json& stored, const T& field) {
    stored = toJson(field);
}

template <class T, std::size_t N>
void writeJson(Json& stored, const std::array<T, N>& field) {
    if (!stored.is_array() || stored.size() != N) {
        stored = toJson(field);
        return;
    }
    for (std::size_t i = 0; i < N; ++i) writeJson(stored[i], field[i]);
}

void writeJson(Json& stored, const GameMain::Boosts& boosts) {
    if (!stored.is_array() || stored.size() != 2) {
        stored = toJson(boosts);
        return;
    }
    writeJson(stored[0], boosts.slots);
    writeJson(stored[1], boosts.owned);
}

// One saved field: its key, how it loads (the stored value if it reads, else the
// default) and what it saves.
struct SavedKey {
    const char* name;
    std::function<void(GameMain&, const Json*)> load;
    std::function<void(const GameMain&, Json& stored)> save;
};

template <class T>
SavedKey savedKey(const char* name, T GameMain::*field, std::type_identity_t<Reader<T>> read,
                  std::type_identity_t<T> defaultValue) {
    return {name,
            [field, read, defaultValue](GameMain& game, const Json* stored) {
                std::optional<T> value = stored ? read(*stored) : std::nullopt;
                game.*field = value ? std::move(*value) : defaultValue;
            },
            [field](const GameMain& game, Json& stored) { writeJson(stored, game.*field); }};
}

std::vector<SavedKey> makeSavedKeys(const GameMain& game) {
    using RecipesOwned = decltype(GameMain::recipesOwned);
    RecipesOwned defaultRecipes{};
    defaultRecipes[0].fill(true);
    const Reader<bool> boolean = readBoolean;
    const Reader<double> finite = readFinite;
    return {
        savedKey("music", &GameMain::music, wholeIn(1, 2), 1),
        savedKey("swipeEnabled", &GameMain::swipeEnabled, boolean, true),
        // The last level ends the game rather than being played.
        savedKey("currentLevel", &GameMain::currentLevel, wholeIn(1, game.maxLevel - 1), 1),
        savedKey("currentXP", &GameMain::currentXP, wholeIn(0), 0),
        savedKey("currentDay", &GameMain::currentDay, wholeIn(1), 1),
        savedKey("gameCash", &GameMain::gameCash, readCash, game.startCash),
        savedKey("gameCoins", &GameMain::gameCoins, wholeIn(0), 5),
        savedKey("treats", &GameMain::treats, wholeIn(0, kMaxTreats), 0),
        savedKey("firstPlay", &GameMain::firstPlay, boolean, true),
        savedKey("ingredientsUnlocked", &GameMain::ingredientsUnlocked, listOf<bool, 3>(boolean),
                 {true, true, true}),
        savedKey("drinkUpgrades", &GameMain::drinkUpgrades, listOf<bool, 4>(boolean), {}),
        savedKey("boosts", &GameMain::boosts, boostsReader(game.boostNames), {}),
        savedKey("recipesOwned", &GameMain::recipesOwned,
                 listOf<RecipesOwned::value_type, 2>(listOf<bool, 21>(boolean)), defaultRecipes),
        savedKey("stats", &GameMain::stats, listOf<double, 20>(finite), {}),
        // High scores are final cash.
        savedKey("scores", &GameMain::scores, listOf<double, 3>(readCash), {}),
    };
}

}  // namespace

struct SavedKeys {
    std::vector<SavedKey> keys;
};

const SavedKeys& GameMain::savedKeys() const {
    if (!savedKeys_)
        savedKeys_ = std::make_shared<const SavedKeys>(SavedKeys{makeSavedKeys(*this)});
    return *savedKeys_;
}

void GameMain::loadGame() {
    savedKeys_.reset();  // made again from the tables as they are now
    for (const SavedKey& key : savedKeys().keys) key.load(*this, so->get(key.name));
    // Every game owns the three extra ingredients and all the cash-shop recipes.
    ingredientsUnlocked.fill(true);
    recipesOwned[0].fill(true);
}

Json GameMain::savedFields() const {
    Json fields = Json::object();
    for (const SavedKey& key : savedKeys().keys) key.save(*this, fields[key.name]);
    return fields;
}

void GameMain::saveGame() {
    for (const SavedKey& key : savedKeys().keys) key.save(*this, so->entry(key.name));
    // A failed commit leaves the last saved game in place; the next save tries again.
    if (so->commit()) services_.app.keepSaves();
    updateSaveNotice();
    // The fields went into the store: a watcher is handed them afresh.
    if (!saved.empty()) saved.emit(savedFields());
}

void GameMain::resetGame() {
    currentLevel = 1;
    currentDay = 1;
    currentXP = 0;
    gameCash = startCash;
    boosts.owned.fill(0);
    treats = 0;
    drinkUpgrades.fill(false);
}

}  // namespace core
