/*
 * Checks the app catalogue read from the assets, the paged screen that shows it six buttons at a
 * time, and the class that puts apps on buttons and opens their addresses. A button's picture
 * state is the app's place in the catalogue counted from 1, and that number ties a button to its
 * title and address. The screen tests reach the apps by touches from the main menu, while faulty
 * catalogues are written to temporary folders and the last test builds its own buttons without a
 * screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "screens/AppCatalogue.h"
#include "screens/GooglePlay_AppLinks.h"
#include "screens/Layout.h"
#include "tests/support/Harness.h"

namespace {

using platform::TempFolder;
using testing_support::Harness;

constexpr const char* kStorePrefix = "https://play.google.com/store/apps/details?id=com.crustrush.";

// Item names count from 1 behind a fixed zero, so button(0) is "btn01"; an index of 9 would give
// "btn010".
std::string button(int i) {
    return "btn0" + std::to_string(i + 1);
}

// The picture states of the app buttons showing, in order.
std::vector<int> shownApps(Harness& h) {
    std::vector<int> shown;
    // Hidden buttons are left out, so a page that is not full gives a shorter list.
    for (int i = 0; i < 6; ++i) {
        if (h.item(button(i)).visible()) shown.push_back(h.item(button(i)).state());
    }
    return shown;
}

// Pages through a whole visit from page 1 and returns what each page showed.
std::vector<std::vector<int>> pageForward(Harness& h) {
    // Page 1 is read before any touch, so eight pages come from seven touches. The walk stops once
    // nextBtn hides and leaves the screen on the last page; if nextBtn never hid, the loop would
    // not end.
    std::vector<std::vector<int>> pages{shownApps(h)};
    while (h.item("nextBtn").visible()) {
        h.touch("nextBtn");
        pages.push_back(shownApps(h));
    }
    return pages;
}

TEST(AppCatalogue, FortyFiveStorePagesEachWithAPictureOfItsOwn) {
    const auto catalogue = screens::loadAppCatalogue(CRUST_RUSH_ASSET_DIR);
    ASSERT_EQ(catalogue.size(), 45u);
    for (const auto& app : catalogue) {
        // A backward search from position 0 can match only at the very start, so a result of 0
        // means the address begins with the prefix.
        EXPECT_EQ(app.address.rfind(kStorePrefix, 0), 0u) << app.address;
        EXPECT_FALSE(app.title.empty());
    }

    screens::Layout layout;
    std::string error;
    ASSERT_TRUE(layout.load(std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "layout", error))
        << error;
    platform::ItemPtr picture = layout.instantiate("appPicture");
    ASSERT_EQ(picture->stateCount(), 45);
    std::vector<std::string> drawings;
    for (int state = 1; state <= picture->stateCount(); ++state) {
        picture->setState(state);
        drawings.push_back(picture->drawing());
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "art" /
                                            (picture->drawing() + ".svg")))
            << picture->drawing();
    }
    // Sorting brings equal names together, which adjacent_find needs because it compares
    // neighbours only.
    std::ranges::sort(drawings);
    EXPECT_EQ(std::ranges::adjacent_find(drawings), drawings.end());
}

class BrokenCatalogue : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenCatalogue, IsRefused) {
    TempFolder assets;
    std::filesystem::create_directories(assets.path() / "data");
    // The temporary stream closes at the end of this statement, so the whole text is written
    // before the loader reads it. The data folder has to exist first, since an ofstream creates no
    // folders.
    std::ofstream(assets.path() / "data" / "apps.json") << GetParam();
    EXPECT_THROW(screens::loadAppCatalogue(assets.path()), std::runtime_error);
}

// The faults in order: no text, JSON cut short, a list at the top, "apps" as an object, no title,
// an empty address, a scheme other than https, a space in the address, and one address used twice.
// The last pair has different titles, so the shared address alone must be enough for a refusal.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, BrokenCatalogue,
    ::testing::Values("", "{\"apps\": [", "[]", "{\"apps\": {}}",
                      "{\"apps\": [{\"address\": \"https://a.example/x\"}]}",
                      "{\"apps\": [{\"title\": \"A\", \"address\": \"\"}]}",
                      "{\"apps\": [{\"title\": \"A\", \"address\": \"javascript:alert(1)\"}]}",
                      "{\"apps\": [{\"title\": \"A\", \"address\": \"https://a.example/x y\"}]}",
                      "{\"apps\": [{\"title\": \"A\", \"address\": \"https://a.example/x\"},"
                      " {\"title\": \"B\", \"address\": \"https://a.example/x\"}]}"));

TEST(AppCatalogue, AMissingFileIsRefused) {
    TempFolder assets;
    EXPECT_THROW(screens::loadAppCatalogue(assets.path()), std::runtime_error);
}

TEST(MoreApps, PagesShowEveryAppOnceAndPagingBackKeepsTheVisitsOrder) {
    Harness h;
    auto& game = h.startToMenu();
    const auto catalogue = screens::loadAppCatalogue(CRUST_RUSH_ASSET_DIR);
    h.touch("btn05");
    ASSERT_EQ(h.screen(), "apps");
    EXPECT_EQ(game.p, 1);
    EXPECT_EQ(game.pt, 8);
    EXPECT_FALSE(h.item("prevBtn").visible());
    EXPECT_EQ(h.text("pageBox"), "PAGE 1 OF 8");

    const auto pages = pageForward(h);
    // 45 apps at six a page fill seven pages with 42 and leave three for the eighth.
    ASSERT_EQ(pages.size(), 8u);
    EXPECT_EQ(game.p, 8);
    EXPECT_TRUE(h.item("prevBtn").visible());
    EXPECT_EQ(h.text("pageBox"), "PAGE 8 OF 8");
    // The last page shows three apps and hides the other three buttons with their cards.
    EXPECT_EQ(pages.back().size(), 3u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(h.item(button(i)).visible(), i < 3) << i;
        EXPECT_EQ(h.item("tile0" + std::to_string(i + 1)).visible(), i < 3) << i;
    }
    for (int i = 0; i < 3; ++i) {
        // States count from 1 and the catalogue from 0, so state 1 is entry 0.
        const auto& app = catalogue[static_cast<std::size_t>(h.item(button(i)).state() - 1)];
        EXPECT_EQ(h.text(button(i) + "/caption"), app.title);
    }

    std::vector<int> everyApp;
    for (const auto& page : pages) everyApp.insert(everyApp.end(), page.begin(), page.end());
    std::ranges::sort(everyApp);
    // Holds 1 to 45. Equality with the sorted states rules out both a missing app and a repeated
    // one.
    std::vector<int> eachOnce(45);
    std::iota(eachOnce.begin(), eachOnce.end(), 1);
    EXPECT_EQ(everyApp, eachOnce);

    // The walk starts on page 8, so the first touch must show page 7, which is pages[6]. Comparing
    // with the lists kept on the way forward shows that paging back does not shuffle again.
    for (int page = 7; page >= 1; --page) {
        h.touch("prevBtn");
        EXPECT_EQ(shownApps(h), pages[static_cast<std::size_t>(page - 1)]) << page;
    }
    EXPECT_FALSE(h.item("prevBtn").visible());
    EXPECT_TRUE(h.item("nextBtn").visible());
    // One sound for opening the screen, seven for paging forward and seven for paging back.
    EXPECT_EQ(h.sounds(), std::vector<std::string>(15, "btn"));
}

TEST(MoreApps, EachVisitHasAnOrderOfItsOwn) {
    Harness h;
    h.startToMenu();
    h.touch("btn05");
    const auto first = pageForward(h);
    h.touch("closeBtn");
    h.touch("btn05");
    // A second visit must not add a second handler to the same button, or one touch would act
    // twice.
    EXPECT_EQ(h.item("btn01").touches(platform::TouchKind::Down).size(), 1u);
    EXPECT_EQ(h.item("nextBtn").touches(platform::TouchKind::Down).size(), 1u);
    const auto second = pageForward(h);
    EXPECT_NE(first, second);
}

TEST(MoreApps, TouchingAnAppOpensItsStorePageAndStaysOnTheScreen) {
    Harness h;
    h.startToMenu();
    const auto catalogue = screens::loadAppCatalogue(CRUST_RUSH_ASSET_DIR);
    h.touch("btn05");
    h.touch("nextBtn");
    h.touch("btn03");
    const int shown = h.item("btn03").state();
    EXPECT_EQ(h.app.opened(),
              std::vector<std::string>{catalogue[static_cast<std::size_t>(shown - 1)].address});
    EXPECT_EQ(h.screen(), "apps");
    // Three touches but two sounds: opening the screen and turning the page are heard, touching
    // the app is not.
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"btn", "btn"}));
    h.touch("closeBtn");
    EXPECT_EQ(h.screen(), "menu");
}

// A button touched that is not one of the page's, or one past the end of the list,
// opens nothing.
TEST(GooglePlay_AppLinks, OpensOnlyWhatAButtonShows) {
    platform::HeadlessApp app;
    screens::GooglePlay_AppLinks links(
        {{"https://a.example/1", "One"}, {"https://a.example/2", "Two"}}, app);
    // Keeps the items alive while buttons holds bare pointers to them.
    std::vector<platform::ItemPtr> owned;
    std::vector<platform::DisplayItem*> buttons;
    for (int i = 0; i < 3; ++i) {
        owned.push_back(platform::DisplayItem::create("button"));
        owned.back()->addState();
        owned.back()->addState();
        owned.back()->addChild(platform::DisplayItem::create("caption"));
        buttons.push_back(owned.back().get());
    }
    // Reversing stands in for a shuffle, so the result is known: button 0 gets app 2, button 1
    // gets app 1, and button 2 has no app left and is hidden.
    links.setAppsBtns(buttons, 1,
                      [](std::vector<std::size_t>& order) { std::ranges::reverse(order); });
    EXPECT_EQ(buttons[0]->state(), 2);
    EXPECT_EQ(buttons[0]->get("caption").text(), "Two");
    EXPECT_FALSE(buttons[2]->visible());

    platform::ItemPtr stranger = platform::DisplayItem::create("stranger");
    // The two targets that must open nothing come before the good one, so a list holding only the
    // address of app 1 clears both of them.
    for (platform::DisplayItem* target : {buttons[2], stranger.get(), buttons[1]}) {
        links.gotoApp(platform::TouchEvent{platform::TouchKind::Down, target, target, 0, 0});
    }
    EXPECT_EQ(app.opened(), std::vector<std::string>{"https://a.example/1"});
}

}  // namespace
