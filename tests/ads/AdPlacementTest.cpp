/*
 * Runs the whole game through the harness with the house advertising service behind it, and checks
 * where adverts appear, what a touch on them does and when they change. Touches go in by item
 * path, opened addresses and sounds are collected by the harness, and time passes only through
 * advance(), so loads and banner turns can be pinned to the millisecond. The last test drives
 * HouseAdService alone, with an empty catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/Android_AdMob.h"
#include "ads/HouseAdService.h"
#include "screens/AppCatalogue.h"
#include "tests/support/Harness.h"

namespace {

using ads::HouseAdService;
using testing_support::Harness;

// The catalogue entry a house advert promotes, found by the title it shows.
screens::AppEntry promoted(platform::DisplayItem& advert) {
    const auto catalogue = screens::loadAppCatalogue(CRUST_RUSH_ASSET_DIR);
    const std::string& title = advert.get("title").text();
    auto found = std::ranges::find(catalogue, title, &screens::AppEntry::title);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The line below then returns an empty entry instead of reading past the end.
    EXPECT_NE(found, catalogue.end()) << title;
    return found == catalogue.end() ? screens::AppEntry{} : *found;
}

// Ends days by calling the tally directly: no board is played and the clock stands still, so a
// load under way cannot finish in between.
void finishDays(core::GameMain& game, int days) {
    for (int i = 0; i < days; ++i) game.tallyGames();
}

TEST(HouseBanner, ShowsAtTheTopCentreFromStartUp) {
    Harness h;
    auto& game = h.startToMenu();
    // The first number counts finished days since the last time an interstitial was due, the
    // second is the count at which one is due.
    EXPECT_EQ(game.adCounter, (std::array<int, 2>{0, 5}));
    EXPECT_TRUE(game.adMob->supported);
    EXPECT_TRUE(game.adMob->adIsVisible());
    const platform::Rect band = h.item("houseBanner").stageBounds();
    EXPECT_EQ(band.x, 0);
    EXPECT_EQ(band.y, 0);
    EXPECT_EQ(band.w, 480);
    EXPECT_EQ(band.h, 75);
}

// Every screen outside play leaves the band at the top to the banner.
class BannerBand : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BannerBand, BelongsToTheBannerOnEveryScreenOutsidePlay) {
    Harness h;
    auto& game = h.startToMenu();
    // Each parameter is the list of buttons touched from the menu to reach a screen; the empty
    // list tests the menu itself.
    for (const auto& path : GetParam()) h.touch(path);
    platform::TouchInput input(game.root());
    platform::DisplayItem* banner = &h.item("houseBanner");
    // Points just inside the edges of the 480 by 75 band, and some between them.
    for (double x : {1.0, 120.0, 240.0, 360.0, 479.0}) {
        for (double y : {1.0, 37.0, 74.0}) {
            // The hit must be the banner item itself: neither a control of the screen nor a part
            // inside the banner may take the touch.
            EXPECT_EQ(input.itemAt(x, y), banner) << h.screen() << " at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, BannerBand,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"btn01"},
                      std::vector<std::string>{"btn02"}, std::vector<std::string>{"btn02", "btn01"},
                      std::vector<std::string>{"btn03"}, std::vector<std::string>{"btn04"},
                      std::vector<std::string>{"btn05"}, std::vector<std::string>{"btn01", "btn02"},
                      std::vector<std::string>{"btn01", "btn03"},
                      std::vector<std::string>{"btn01", "btn04"},
                      std::vector<std::string>{"btn01", "btn05"}));

TEST(HouseBanner, TouchedOpensThePromotedAppAndStaysOnTheScreen) {
    Harness h;
    h.startToMenu();
    const screens::AppEntry app = promoted(h.item("houseBanner"));
    h.touch("houseBanner");
    EXPECT_EQ(h.app.opened(), std::vector<std::string>{app.address});
    EXPECT_EQ(h.screen(), "menu");
    EXPECT_TRUE(h.sounds().empty());
}

TEST(HouseBanner, ComesOffAndBackWithANewPromotion) {
    Harness h;
    auto& game = h.startToMenu();
    // Copied while the banner is still on the stage; stopAd() takes the item off.
    const std::string before = h.text("houseBanner/title");
    game.adMob->stopAd();
    EXPECT_EQ(game.root().find("houseBanner"), nullptr);
    game.adMob->startAd();
    // One millisecond short of the load time the banner must still be missing, and the next
    // millisecond brings it. Together the two steps fix the exact delay.
    h.advance(HouseAdService::kBannerLoadMs - 1);
    EXPECT_EQ(game.root().find("houseBanner"), nullptr);
    h.advance(1);
    ASSERT_NE(game.root().find("houseBanner"), nullptr);
    EXPECT_NE(h.text("houseBanner/title"), before);
}

// While it shows, the banner walks the catalogue one app every 30 s, each turn a
// single timed event; its button says what a touch does, not PLAY.
TEST(HouseBanner, TurnsToTheNextAppOfTheCatalogueEvery30Seconds) {
    Harness h;
    auto& game = h.startToMenu();
    const auto catalogue = screens::loadAppCatalogue(CRUST_RUSH_ASSET_DIR);
    // With the loads out of the way, the banner's next turn is the only event on the clock, so
    // nextDue() below can stand for it.
    h.advance(HouseAdService::kInterstitialLoadMs);  // start-up's loads are done
    EXPECT_EQ(h.text("houseBanner/get"), "GET");
    const auto first = std::ranges::find(catalogue, promoted(h.item("houseBanner")).address,
                                         &screens::AppEntry::address);
    ASSERT_NE(first, catalogue.end());
    std::size_t shown = static_cast<std::size_t>(first - catalogue.begin());
    for (int turn = 1; turn <= 3; ++turn) {
        // The first turn may be partly waited out already, so its remaining time is read from the
        // clock, not assumed to be a full 30 s.
        const platform::Millis due = *h.clock.nextDue() - h.clock.now();
        EXPECT_GT(due, 0);
        EXPECT_LE(due, HouseAdService::kBannerTurnMs);
        h.advance(due - 1);
        EXPECT_EQ(h.text("houseBanner/title"), catalogue[shown].title);
        h.advance(1);
        // After the last app the walk goes back to the first.
        shown = (shown + 1) % catalogue.size();
        EXPECT_EQ(h.text("houseBanner/title"), catalogue[shown].title) << "turn " << turn;
        // Each turn schedules the next one a full period ahead.
        EXPECT_EQ(*h.clock.nextDue() - h.clock.now(), HouseAdService::kBannerTurnMs);
    }
    h.touch("houseBanner");
    EXPECT_EQ(h.app.opened(), std::vector<std::string>{catalogue[shown].address});

    // Taken off for a day: no turn waits while it is away.
    game.adMob->stopAd();
    // Nothing at all is pending, so stopAd() must cancel the waiting turn as well as remove the
    // item.
    EXPECT_FALSE(h.clock.nextDue().has_value());
}

TEST(Interstitial, ShowsAfterEveryFifthFinishedDayAndCoversTheGame) {
    Harness h;
    auto& game = h.startToMenu();
    finishDays(game, 4);
    EXPECT_EQ(game.root().find("houseInterstitial"), nullptr);
    EXPECT_EQ(game.adCounter[0], 4);
    finishDays(game, 1);
    EXPECT_EQ(game.adCounter[0], 0);
    platform::DisplayItem& advert = h.item("houseInterstitial");

    platform::TouchInput input(game.root());
    // The first point lies in the banner's band, so the advert has to cover the banner too.
    for (double y : {10.0, 400.0, 790.0}) {
        platform::DisplayItem* hit = input.itemAt(240, y);
        // Must stop the test on null, since the loop below follows the parents of the hit. It
        // climbs until it meets the advert or the root, so a hit on any part of the advert counts.
        ASSERT_NE(hit, nullptr);
        while (hit != &advert && hit->parent()) hit = hit->parent();
        EXPECT_EQ(hit, &advert) << y;
    }

    const screens::AppEntry app = promoted(advert);
    // Following the promotion leaves the advert up; the close button still has to be touched
    // afterwards.
    h.touch("houseInterstitial/getBtn");
    EXPECT_EQ(h.app.opened(), std::vector<std::string>{app.address});
    h.touch("houseInterstitial/closeBtn");
    EXPECT_EQ(game.root().find("houseInterstitial"), nullptr);
    EXPECT_EQ(h.screen(), "menu");
    EXPECT_TRUE(h.sounds().empty());
}

TEST(Interstitial, NoneReadyShowsNothingAndTheCountStartsAgain) {
    Harness h;
    auto& game = h.startToMenu();
    finishDays(game, 5);
    // Closing is what sends for the next interstitial, and its load takes time on the clock.
    h.touch("houseInterstitial/closeBtn");
    // The next one is on its way but has not arrived.
    finishDays(game, 5);
    EXPECT_EQ(game.root().find("houseInterstitial"), nullptr);
    // The count starts again even though nothing could be shown, so the missed advert is not made
    // up for on the next day.
    EXPECT_EQ(game.adCounter[0], 0);

    // The advert arrives now but stays back until five more days are finished: four show nothing,
    // the fifth shows it.
    h.advance(HouseAdService::kInterstitialLoadMs);
    finishDays(game, 4);
    EXPECT_EQ(game.root().find("houseInterstitial"), nullptr);
    finishDays(game, 1);
    EXPECT_NE(game.root().find("houseInterstitial"), nullptr);
}

TEST(Interstitial, WithoutAnAdvertisingServiceTheGamePlaysTheSame) {
    Harness h;
    auto& game = h.startToMenu();
    // The old wrapper is destroyed by this assignment, and the house banner must leave the stage
    // with it.
    game.adMob = std::make_unique<ads::Android_AdMob>(nullptr, h.clock);
    EXPECT_EQ(game.root().find("houseBanner"), nullptr);
    game.adMob->initAdMob("banner", "interstitial");
    game.adMob->startAd();
    // Ten days reach the limit of five twice, so showing is attempted with no service there.
    finishDays(game, 10);
    h.advance(60 * 1000);
    EXPECT_EQ(game.root().find("houseInterstitial"), nullptr);
    EXPECT_EQ(game.root().find("houseBanner"), nullptr);
    h.touch("btn02");
    h.touch("closeBtn");
    EXPECT_EQ(h.screen(), "menu");
}

// The house service's outcomes arrive later on the clock, never inside the request.
TEST(HouseAdService, WithNothingToPromoteEveryLoadFailsLater) {
    platform::Clock clock;
    platform::HeadlessApp app;
    screens::Layout layout;
    std::string error;
    ASSERT_TRUE(layout.load(std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "layout", error));
    platform::ItemPtr stage = platform::DisplayItem::create("stage");
    HouseAdService service({}, 0, layout, *stage, clock, app);
    std::vector<ads::AdKind> failures;
    service.failedToLoad.attach(platform::Handler<ads::AdKind>(
        &failures, [&failures](ads::AdKind kind) { failures.push_back(kind); }));
    service.initialise("banner", {});
    service.showBanner({});
    service.loadInterstitial("interstitial");
    // No failure may be reported from inside a request; callers can finish their own work before
    // they hear of it.
    EXPECT_TRUE(failures.empty());
    clock.advance(HouseAdService::kInterstitialLoadMs);
    // One advance delivers both failures, the banner's first.
    EXPECT_EQ(failures, (std::vector<ads::AdKind>{ads::AdKind::Banner, ads::AdKind::Interstitial}));
    EXPECT_FALSE(service.interstitialReady());
    EXPECT_TRUE(stage->activeChildren().empty());
}

}  // namespace
