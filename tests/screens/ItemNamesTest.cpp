#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "screens/Layout.h"
#include "screens/ScreenParts.h"

namespace {

using platform::DisplayItem;

const std::filesystem::path kLayout = std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "layout";

// An item the code looks up, and the states the code puts it in: how many numbered
// states it needs, and the named ones.
struct Name {
    std::string path;
    int states = 0;
    std::vector<std::string> stateNames{};
};

// Where the code looks names up: a screen of the stage (or a symbol made at run
// time), with one of its items first put in a state (the pop-up window's "paused", a
// card's state 3) when the names belong to that state. Paths are relative to that
// item, or to the screen.
struct Place {
    std::string screen;
    std::string item;
    std::string state;  // a state name, or a state number
    std::vector<Name> names;
};

// prefix01 to prefixNN, each with the suffix.
std::vector<Name> numbered(const std::string& prefix, int count, const std::string& suffix = "",
                           int states = 0) {
    std::vector<Name> names;
    for (int n = 1; n <= count; ++n) {
        names.push_back({screens::numberedName(prefix, n) + suffix, states});
    }
    return names;
}

std::vector<Name> join(std::vector<std::vector<Name>> lists) {
    std::vector<Name> all;
    for (auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// Every name the code looks up, by where it looks it up.
std::vector<Place> namesTheCodeUses() {
    std::vector<Place> places{
        {"intro", "", "", {{"pizza"}, {"title"}, {"tagline"}}},
        {"menu", "", "",
         join({numbered("btn", 6), numbered("btn", 6, "/caption"), {{"socialBtn"}}})},
        {"gameMenu", "", "",
         join({{{"closeBtn"}, {"dayBox"}, {"levelBox"}, {"cashBox"}, {"coinBox"}},
               numbered("btn", 5),
               numbered("btn", 5, "/caption")})},
        {"game", "", "",
         join({{{"gameFrame"},
                {"pauseBtn"},
                {"cashBox"},
                {"coinBox"},
                {"timeBox"},
                {"goalBox"},
                {"countdownBox"},
                {"treatStand", 5},
                {"treatStand/textBox"},
                {"drinkStand"},
                {"drinkStand/textBox"},
                {"drinkStand/masker"},
                {"popUpWindow", 0, {"bonusBoosts", "paused", "noMoves"}},
                {"resultsWindow"},
                {"resultsWindow/dayBox"},
                {"resultsWindow/goalBox"},
                {"resultsWindow/completeBox"},
                {"resultsWindow/incompleteBox"},
                {"resultsWindow/salesBox"},
                {"resultsWindow/tipsBox"},
                {"resultsWindow/costBox"},
                {"resultsWindow/totalBox"},
                {"resultsWindow/resetBtn"},
                {"resultsWindow/homeBtn"},
                {"resultsWindow/homeBtn/caption"}},
               numbered("item", 36)})},
        {"game", "popUpWindow", "bonusBoosts",
         join({{{"goalBox"},
                {"coinBox"},
                {"btn"},
                {"btn02"},
                {"btn02/caption"},
                {"boostsWindow"},
                {"boostsWindow/slotsBox"}},
               numbered("boostsWindow/btn", 6, "", 6),
               numbered("boostsWindow/countBox", 6),
               numbered("boostBtn", 2),
               numbered("boostBtn", 2, "/picture", 5),
               numbered("boostBtn", 2, "/priceBox"),
               numbered("boostBtn", 2, "/padlock"),
               {{"boostBtn01/btn", 0, {"offered", "bought"}},
                {"boostBtn02/btn", 0, {"offered", "bought"}}}})},
        {"game", "popUpWindow", "paused",
         join({numbered("btn", 3), numbered("btn", 3, "/caption")})},
        {"game", "popUpWindow", "noMoves", {{"btn"}}},
        {"OrderValue", "", "", {{"pizzaValueBox"}, {"tipBox"}}},
        {"shop", "", "", {{"dayBox"}, {"levelBox"}, {"cashBox"}, {"backBtn"}}},
        {"coinShop", "", "", {{"dayBox"}, {"levelBox"}, {"cashBox"}, {"coinBox"}, {"backBtn"}}},
        {"stats", "", "", join({{{"backBtn"}}, numbered("statBox", 6)})},
        {"tutorial", "", "", {{"backBtn"}, {"playBtn"}, {"playBtn/caption"}}},
        {"options",
         "",
         "",
         {{"audioBtn", 2}, {"swipeBtn", 2}, {"closeBtn"}, {"btn01"}, {"btn01/caption"}}},
        {"confirm", "", "", join({numbered("btn", 2), numbered("btn", 2, "/caption")})},
        {"help", "", "", {{"closeBtn"}}},
        {"scores", "", "", join({{{"closeBtn"}}, numbered("scoreBox", 3)})},
        {"apps", "", "",
         join({{{"closeBtn"}, {"prevBtn"}, {"nextBtn"}, {"pageBox"}},
               numbered("btn", 6),
               numbered("btn", 6, "/caption"),
               numbered("tile", 6)})},
    };
    // The four order cards: a state for each number of kinds, each carrying that many
    // ingredient holders, and the "ready" state.
    for (int card = 1; card <= 4; ++card) {
        const std::string name = screens::numberedName("o", card);
        places.push_back(
            {"game",
             name,
             "",
             // "" is the card itself.
             {{"", 0, {"ready"}}, {"orderBox"}, {"bg"}, {"h1"}, {"h2"}, {"h3"}, {"h4"}}});
        for (int kinds = 1; kinds <= 7; ++kinds) {
            places.push_back(
                {"game", name, std::to_string(kinds),
                 join({numbered("i", kinds, "", 7), numbered("i", kinds, "/textBox/textBox")})});
        }
    }
    return places;
}

// A misspelt name in a layout file must fail here, not end a day with an exception.
TEST(ItemNames, NumberedNamesHaveAtLeastTwoDigits) {
    EXPECT_EQ(screens::numberedName("btn", 1), "btn01");
    EXPECT_EQ(screens::numberedName("btn", 10), "btn10");
    EXPECT_EQ(screens::numberedName("i", 0), "i00");
    EXPECT_EQ(screens::numberedName("o", 123), "o123");
}

TEST(ItemNames, EveryNameTheCodeLooksUpIsInTheLayoutWithItsStates) {
    screens::Layout layout;
    std::string error;
    ASSERT_TRUE(layout.load(kLayout, error)) << error;
    platform::ItemPtr stage = layout.takeStage();
    for (const Place& place : namesTheCodeUses()) {
        platform::ItemPtr made;
        DisplayItem* where = nullptr;
        if (layout.hasSymbol(place.screen)) {
            made = layout.instantiate(place.screen);
            where = made.get();
        } else {
            ASSERT_TRUE(stage->setState(place.screen)) << "no screen " << place.screen;
            where = stage.get();
        }
        const std::string at = place.screen + (place.item.empty() ? "" : "/" + place.item) +
                               (place.state.empty() ? "" : " in state " + place.state);
        if (!place.item.empty()) {
            where = where->find(place.item);
            ASSERT_NE(where, nullptr) << at;
        }
        if (!place.state.empty()) {
            const bool named = place.state.find_first_not_of("0123456789") != std::string::npos;
            if (named) {
                ASSERT_TRUE(where->setState(place.state)) << at;
            } else {
                const int number = std::stoi(place.state);
                ASSERT_GE(where->stateCount(), number) << at;
                where->setState(number);
            }
        }
        for (const Name& name : place.names) {
            const DisplayItem* item = name.path.empty() ? where : where->find(name.path);
            if (item == nullptr) {
                ADD_FAILURE() << name.path << " is missing on " << at;
                continue;
            }
            EXPECT_GE(item->stateCount(), name.states) << name.path << " on " << at;
            for (const std::string& state : name.stateNames) {
                EXPECT_TRUE(item->stateNumber(state).has_value())
                    << name.path << " on " << at << " has no state " << state;
            }
        }
    }
}

}  // namespace
