#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TouchInput.h"
#include "screens/ScreenParts.h"
#include "tests/support/Harness.h"

namespace {

using platform::DisplayItem;

// However the menu's buttons are drawn, a player's hand finds them where it always
// did: top to bottom in their order, each answering a touch anywhere in its old spot
// (300 x 64 at x 90, from y 330 every 74 units).
TEST(MainMenu, ButtonsKeepTheirOrderAndTheirSpots) {
    testing_support::Harness h;
    h.startToMenu();
    const std::vector<std::string> captions{"PLAY",        "OPTIONS",   "HELP",
                                            "HIGH SCORES", "MORE APPS", "EXIT"};
    const platform::TouchInput finger(h.game().root());
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        const std::string name = screens::numberedName("btn", i + 1);
        EXPECT_EQ(h.text(name + "/caption"), captions[i]);
        const double top = 330 + 74 * i;
        for (double x = 90; x < 390; x += 10) {
            for (double y = top; y < top + 64; y += 8) {
                DisplayItem* item = finger.itemAt(x, y);
                while (item && item->touches(platform::TouchKind::Down).empty()) {
                    item = item->parent();
                }
                ASSERT_NE(item, nullptr) << name << " at " << x << ", " << y;
                EXPECT_EQ(item->name(), name) << "at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
