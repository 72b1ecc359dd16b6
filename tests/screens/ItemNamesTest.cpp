/*
 * Holds a table of the item names and states that the screens ask for, and checks each one against
 * the real layout files. namesTheCodeUses() builds the table out of small list helpers; a row says
 * where to stand (a screen or symbol, an item in it, a state) and which names must be found from
 * there. The test loads the layout once, then for each row picks the tree, walks to the item, sets
 * the state and only then looks the names up. A lookup added or renamed in a screen is checked
 * here only once its row is added or changed too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "screens/Layout.h"
#include "screens/ScreenParts.h"

namespace {

using platform::DisplayItem;

// The asset folder is a macro, fixed when the test is compiled, so the real art is read and not a
// copy made for the test.
const std::filesystem::path kLayout = std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "layout";

// An item the code looks up, and the states the code puts it in: how many numbered
// states it needs, and the named ones.
struct Name {
    // Counted from the item its Place ends on, with slashes between levels. Empty means that item
    // itself, as in the order cards' row that asks for "ready".
    std::string path;
    // A minimum, not an exact count: 5 passes for an item with five states or more. The default 0
    // asks for nothing beyond the item being there.
    int states = 0;
    // Each must be a state name the item knows. Their order and their numbers are not checked.
    std::vector<std::string> stateNames{};
};

// Where the code looks names up: a screen of the stage (or a symbol made at run
// time), with one of its items first put in a state (the pop-up window's "paused", a
// card's state 3) when the names belong to that state. Paths are relative to that
// item, or to the screen.
struct Place {
    // Tried as a symbol first, and taken as a state of the stage only when the layout has no
    // symbol of this name.
    std::string screen;
    // Empty to stay on the screen or symbol itself. A slash path reaches deeper, as
    // "resultsWindow/levelUpWindow/popUp" does.
    std::string item;
    // Empty sets no state. Digits alone are read as a number, so "2" is the second state while
    // "swap" is a name.
    std::string state;  // a state name, or a state number
    std::vector<Name> names;
};

// prefix01 to prefixNN, each with the suffix.
std::vector<Name> numbered(const std::string& prefix, int count, const std::string& suffix = "",
                           int states = 0) {
    // Counts from 1, so numbered("btn", 2, "/caption") gives btn01/caption and btn02/caption. The
    // names come from the screens' own numberedName(), which keeps the zero padding the same in
    // both.
    std::vector<Name> names;
    for (int n = 1; n <= count; ++n) {
        // The same minimum goes to each name: numbered("boostsWindow/btn", 6, "", 6) asks six
        // states of each of the six buttons.
        names.push_back({screens::numberedName(prefix, n) + suffix, states});
    }
    return names;
}

// The parts of each of the item buttons btn01 to btnNN.
std::vector<Name> itemParts(int count, const std::vector<Name>& parts) {
    // The button goes in ahead of its parts, with no states asked of it. Three buttons with the
    // parts priceBox and btn make nine names: btn01, btn01/priceBox, btn01/btn, then the same for
    // btn02 and btn03.
    std::vector<Name> names;
    for (int n = 1; n <= count; ++n) {
        names.push_back({screens::numberedName("btn", n)});
        for (const Name& part : parts) {
            names.push_back(
                {screens::numberedName("btn", n) + "/" + part.path, part.states, part.stateNames});
        }
    }
    return names;
}

// The four recipe items of a shop page, with as many pictures as the shop has recipes.
std::vector<Name> recipeItems(int pictures) {
    // The picture count is passed on as a minimum of states, 13 for the shop and 9 for the coin
    // shop, so a recipe added without its picture shows up once the count here is raised.
    return itemParts(4, {{"picture", pictures},
                         {"nameBox"},
                         {"priceBox"},
                         {"valueBox"},
                         {"ingredientsBox"},
                         {"btn", 0, {"forSale", "owned"}},
                         {"padlock"}});
}

// Keeps the order and does not drop duplicates; a name given twice is just checked twice. The
// braces at a call nest as list of lists, list, Name, which is why a single name between two
// numbered() calls is written {{"socialBtn"}}.
std::vector<Name> join(std::vector<std::vector<Name>> lists) {
    std::vector<Name> all;
    for (auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// A sample order card of help or the tutorial, which must have these states, and
// the parts that the code fills in (its ingredient holders are the day's cards').
std::vector<Name> sampleCard(const std::string& card, int states,
                             std::vector<std::string> stateNames = {}) {
    // The state arguments apply to the card alone; the mood needs its five faces on every sample.
    // A card shown by number of kinds passes 3, and one shown finished passes 0 and "ready".
    return {{card, states, std::move(stateNames)},
            {card + "/orderBox"},
            {card + "/bg"},
            {card + "/mood", 5},
            {card + "/h1"},
            {card + "/h2"},
            {card + "/h3"},
            {card + "/h4"}};
}

// Every name the code looks up, by where it looks it up.
std::vector<Place> namesTheCodeUses() {
    // Each row reads screen, item, state, names. Names that exist only in one state need a row of
    // their own: unlockBox02 is asked for under "twoLines" and not under "oneLine".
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
                {"boardLayer"},
                {"drinkStand", 0, {"open"}},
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
                {"resultsWindow/customerBonusBox"},
                {"resultsWindow/goalBonusBox"},
                {"resultsWindow/xpBox"},
                {"resultsWindow/xpBar/bar"},
                {"resultsWindow/totalCashBox"},
                {"resultsWindow/resetBtn"},
                {"resultsWindow/homeBtn"},
                {"resultsWindow/homeBtn/caption"},
                {"resultsWindow/levelUpWindow"},
                {"resultsWindow/levelUpWindow/popUp",
                 0,
                 {"plain", "oneLine", "twoLines", "powerItem"}},
                {"resultsWindow/levelUpWindow/popUp/levelBox"},
                {"resultsWindow/levelUpWindow/popUp/okBtn"},
                {"resultsWindow/gameOverWindow"},
                {"resultsWindow/gameOverWindow/star", 0, {"none", "first", "second", "third"}},
                {"resultsWindow/gameOverWindow/highScoreBox"},
                {"resultsWindow/gameOverWindow/finalCashBox"},
                {"resultsWindow/gameOverWindow/daysBox"},
                {"resultsWindow/gameOverWindow/homeBtn"}},
               numbered("item", 36)})},
        {"game", "resultsWindow/levelUpWindow/popUp", "oneLine", {{"unlockBox01"}}},
        {"game",
         "resultsWindow/levelUpWindow/popUp",
         "twoLines",
         {{"unlockBox01"}, {"unlockBox02"}}},
        {"game",
         "resultsWindow/levelUpWindow/popUp",
         "powerItem",
         {{"unlockBox01"}, {"specialItem", 0, {"pizza", "bomb", "clock"}}}},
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
        // The board's items: the seven ingredients, then the four power items by name.
        {"SwappableItem", "", "", {{"", 7, {"coin", "pizza", "clock", "bomb"}}}},
        {"Explosion", "", "", {{"p01"}, {"p02"}, {"p03"}, {"exp01"}, {"exp01/explosion"}}},
        {"shop", "", "",
         join({{{"dayBox"}, {"levelBox"}, {"cashBox"}, {"backBtn"}},
               numbered("btn", 5),
               numbered("btn", 5, "/caption")})},
        {"shopContent",
         "",
         "",
         {{"dayBox"},
          {"levelBox"},
          {"cashBox"},
          {"feedbackBox"},
          {"backBtn"},
          {"nextBtn"},
          {"prevBtn"},
          {"contents", 0, {"ingredients", "recipes", "boosts", "treats", "drinks"}}}},
        {"shopContent", "contents", "ingredients",
         itemParts(3, {{"priceBox"}, {"btn", 0, {"owned"}}})},
        {"shopContent", "contents", "recipes", recipeItems(13)},
        {"shopContent", "contents", "boosts",
         itemParts(3, {{"picture", 6},
                       {"nameBox"},
                       {"descriptionBox"},
                       {"priceBox"},
                       {"ownedBox"},
                       {"padlock"}})},
        {"shopContent", "contents", "treats",
         join({{{"stockBox"}}, itemParts(3, {{"priceBox"}, {"padlock"}})})},
        {"shopContent", "contents", "drinks",
         itemParts(4, {{"nameBox"},
                       {"priceBox"},
                       {"descriptionBox"},
                       {"valueBox"},
                       {"btn", 0, {"forSale", "owned"}},
                       {"padlock"}})},
        {"coinShop",
         "",
         "",
         {{"dayBox"},
          {"levelBox"},
          {"cashBox"},
          {"coinBox"},
          {"feedbackBox"},
          {"backBtn"},
          {"nextBtn"},
          {"prevBtn"},
          {"contents", 0, {"recipes", "exchange"}}}},
        {"coinShop", "contents", "recipes", recipeItems(9)},
        {"coinShop", "contents", "exchange",
         itemParts(4, {{"picture", 8}, {"priceBox"}, {"exchangeBox"}, {"padlock"}})},
        {"stats", "", "", join({{{"backBtn"}}, numbered("statBox", 6)})},
        {"tutorial",
         "",
         "",
         {{"backBtn"},
          {"playBtn"},
          {"playBtn/caption"},
          {"prevBtn"},
          {"nextBtn"},
          {"pageBox"},
          {"TutorialWindow_60", 8}}},
        {"tutorial", "TutorialWindow_60", "2", sampleCard("card", 3)},
        {"tutorial", "TutorialWindow_60", "3", sampleCard("card", 0, {"ready"})},
        {"tutorial", "TutorialWindow_60", "swap", {{"swipeNote", 0, {"on", "off"}}}},
        {"options",
         "",
         "",
         {{"audioBtn", 2}, {"swipeBtn", 2}, {"closeBtn"}, {"btn01"}, {"btn01/caption"}}},
        {"confirm", "", "", join({numbered("btn", 2), numbered("btn", 2, "/caption")})},
        {"help", "", "", {{"closeBtn"}, {"prevBtn"}, {"nextBtn"}, {"pageBox"}, {"helpWindow", 2}}},
        {"help", "helpWindow", "1",
         join({sampleCard("card01", 3), sampleCard("card02", 3), sampleCard("card03", 3),
               sampleCard("card04", 3), sampleCard("card05", 3)})},
        {"help", "helpWindow", "2", sampleCard("card06", 0, {"ready"})},
        {"houseBanner", "", "", {{"picture", 45}, {"title"}, {"get"}}},
        {"houseInterstitial",
         "",
         "",
         {{"picture", 45}, {"title"}, {"getBtn"}, {"getBtn/caption"}, {"closeBtn"}}},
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
        // This row sets no state and comes before the numbered ones, so these parts are looked for
        // on the card before the table has put it in any state.
        places.push_back({"game",
                          name,
                          "",
                          // "" is the card itself.
                          {{"", 0, {"ready"}},
                           {"orderBox"},
                           {"bg"},
                           {"mood", 5},
                           {"h1"},
                           {"h2"},
                           {"h3"},
                           {"h4"}}});
        // State 3 must carry i01, i02 and i03, each with seven states and its own text box. That
        // makes seven rows a card, 28 over the four cards.
        for (int kinds = 1; kinds <= 7; ++kinds) {
            // to_string() gives digits alone, so the test sets this state by number and first
            // checks that the card has that many.
            places.push_back(
                {"game", name, std::to_string(kinds),
                 join({numbered("i", kinds, "", 7), numbered("i", kinds, "/textBox/textBox")})});
        }
    }
    return places;
}

// A misspelt name in a layout file must fail here, not end a day with an exception.
TEST(ItemNames, NumberedNamesHaveAtLeastTwoDigits) {
    // Two digits are a minimum width: 1 gains a zero, 10 already fills it, and 123 stays whole
    // instead of being cut. Both the table above and the names in the layout files rest on this.
    EXPECT_EQ(screens::numberedName("btn", 1), "btn01");
    EXPECT_EQ(screens::numberedName("btn", 10), "btn10");
    EXPECT_EQ(screens::numberedName("i", 0), "i00");
    EXPECT_EQ(screens::numberedName("o", 123), "o123");
}

// A place that cannot be reached ends the test, since nothing could be looked up from there. A
// missing name or state only records a failure and the loop goes on, so one run can list many of
// them.
TEST(ItemNames, EveryNameTheCodeLooksUpIsInTheLayoutWithItsStates) {
    screens::Layout layout;
    std::string error;
    ASSERT_TRUE(layout.load(kLayout, error)) << error;
    // One stage serves all the screen rows and lives until the test ends. Nothing puts an item
    // back after a row, so a row whose names need a certain state has to give it.
    platform::ItemPtr stage = layout.takeStage();
    for (const Place& place : namesTheCodeUses()) {
        // Owns the tree built for a symbol row. It is declared outside the branch because where
        // points into that tree until the end of this pass.
        platform::ItemPtr made;
        DisplayItem* where = nullptr;
        if (layout.hasSymbol(place.screen)) {
            made = layout.instantiate(place.screen);
            where = made.get();
        } else {
            ASSERT_TRUE(stage->setState(place.screen)) << "no screen " << place.screen;
            where = stage.get();
        }
        // Names the place in failure messages, for example "game/popUpWindow in state paused".
        const std::string at = place.screen + (place.item.empty() ? "" : "/" + place.item) +
                               (place.state.empty() ? "" : " in state " + place.state);
        if (!place.item.empty()) {
            where = where->find(place.item);
            // Has to stop here, because the steps below call through this pointer.
            ASSERT_NE(where, nullptr) << at;
        }
        if (!place.state.empty()) {
            // One character that is not a digit is enough to make it a name, so stoi() below is
            // given digits only.
            const bool named = place.state.find_first_not_of("0123456789") != std::string::npos;
            if (named) {
                ASSERT_TRUE(where->setState(place.state)) << at;
            } else {
                const int number = std::stoi(place.state);
                // Checked before the state is set, as the result of setting it by number is not
                // looked at. Asking for state 7 of a card with six fails on this line.
                ASSERT_GE(where->stateCount(), number) << at;
                where->setState(number);
            }
        }
        for (const Name& name : place.names) {
            // An empty path uses the item directly instead of searching below it, as the
            // SwappableItem row needs.
            const DisplayItem* item = name.path.empty() ? where : where->find(name.path);
            if (item == nullptr) {
                // Records the failure without leaving the test; the continue then keeps the null
                // pointer from the checks below.
                ADD_FAILURE() << name.path << " is missing on " << at;
                continue;
            }
            // Extra states in the art are allowed, so a picture may be drawn before the code uses
            // it.
            EXPECT_GE(item->stateCount(), name.states) << name.path << " on " << at;
            for (const std::string& state : name.stateNames) {
                EXPECT_TRUE(item->stateNumber(state).has_value())
                    << name.path << " on " << at << " has no state " << state;
            }
        }
    }
}

}  // namespace
