#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/TouchInput.h"
#include "tests/support/CaseNames.h"
#include "tests/support/Harness.h"
#include "tools/sim/DayDriver.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using platform::DisplayItem;
using sim::DayDriver;
using testing_support::Harness;

// A screen, or a window of the game screen, as a player reaches it from the main menu
// of a game whose tutorial has been seen.
struct Place {
    std::string name;
    std::function<void(Harness&)> reach;
};

std::function<void(Harness&)> touches(std::vector<std::string> paths) {
    return [paths](Harness& h) {
        DayDriver{h};
        for (const auto& path : paths) h.touch(path);
    };
}

// The item that would act on a touch at this point: the topmost item there, or the
// nearest of its ancestors, that has a touch-down handler; nullptr when nothing would.
DisplayItem* actionAt(DisplayItem& root, double x, double y) {
    const platform::TouchInput finger(root);
    for (DisplayItem* item = finger.itemAt(x, y); item; item = item->parent()) {
        if (!item->touches(platform::TouchKind::Down).empty()) return item;
    }
    return nullptr;
}

// A quick second tap on a back or close button lands on whatever the next screen has
// under the same spot. So on every screen, whatever answers a touch anywhere in the
// close button's box is that screen's close button, and in the back button's box
// its back button (or nothing answers there at all).
class ButtonSpots : public ::testing::TestWithParam<Place> {};

TEST_P(ButtonSpots, HoldNothingButTheirOwnKindOfButton) {
    Harness h;
    GetParam().reach(h);
    core::GameMain& game = h.game();
    struct Spot {
        const char* symbol;
        const char* button;
    };
    for (const Spot spot : {Spot{"closeButton", "closeBtn"}, Spot{"backButton", "backBtn"}}) {
        const platform::Rect box = game.layout().instantiate(spot.symbol)->stageBounds();
        for (double x = box.x; x < box.x + box.w; x += 4) {
            for (double y = box.y; y < box.y + box.h; y += 4) {
                DisplayItem* action = actionAt(game.root(), x, y);
                if (!action) continue;
                EXPECT_EQ(action->name(), spot.button) << h.screen() << " at " << x << ", " << y
                                                       << " in the " << spot.button << " spot";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ButtonSpots,
    ::testing::Values(
        Place{"menu", touches({})}, Place{"gameMenu", touches({"btn01"})},
        Place{"shop", touches({"btn01", "btn02"})},
        Place{"shopSection", touches({"btn01", "btn02", "btn03"})},
        Place{"coinShop", touches({"btn01", "btn03"})}, Place{"stats", touches({"btn01", "btn04"})},
        Place{"tutorial", touches({"btn01", "btn05"})}, Place{"options", touches({"btn02"})},
        Place{"confirm", touches({"btn02", "btn01"})}, Place{"help", touches({"btn03"})},
        Place{"scores", touches({"btn04"})}, Place{"apps", touches({"btn05"})},
        Place{"startOfDayWindow", touches({"btn01", "btn01"})},
        Place{"paused",
              [](Harness& h) {
                  DayDriver(h).playDay();
                  h.touch("pauseBtn");
              }},
        Place{"results",
              [](Harness& h) {
                  DayDriver day(h);
                  day.playDay();
                  ASSERT_TRUE(day.toResultsButtons());
              }}),
    testing_support::CaseName());

}  // namespace
