/*
 * Feeds hand-made SDL mouse and finger events to SdlPointer and checks which touches reach a
 * button on the stage. An event passes from the pointer, which uses the renderer to turn output
 * pixels into stage points, to the session's input and on to the button, whose handler records the
 * stage position. The cases cover the copies SDL makes between mouse and touch, a second finger,
 * and presses beside the stage.
 */
#include "platform/sdl/SdlPointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessApp.h"
#include "tests/sdl/OffscreenRenderer.h"

namespace {

using platform::DisplayItem;
using platform::TouchEvent;
using platform::TouchKind;

// A wide output (the stage is 240 x 400 px in the middle of 800 x 400) with one button on
// the stage at (100, 100), 200 x 100, recording its touch-downs.
class SdlPointerTest : public ::testing::Test {
  protected:
    SdlPointerTest() {
        button->setBaseSize(200, 100);
        button->setPosition(100, 100);
        root->addChild(button);
        button->attach(TouchKind::Down, {this, [this](const TouchEvent& e) {
                                             downs.push_back({e.stageX, e.stageY});
                                         }});
    }

    // Output pixels of a stage point.
    static int outX(double stageX) { return static_cast<int>(280 + stageX / 2); }
    // The stage is shown at half size, so y 120 lands on pixel 60. Across, the bar of (800 - 240)
    // / 2 = 280 pixels comes first, so x 150 lands on pixel 355.
    static int outY(double stageY) { return static_cast<int>(stageY / 2); }

    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        // SDL_Event is a union, so motion and button events must each be filled through their own
        // member.
        SDL_Event e{};
        if (type == SDL_MOUSEMOTION) {
            e.motion.type = type;
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.type = type;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        pointer.handle(e);
    }
    void finger(Uint32 type, float fx, float fy, SDL_FingerID id = 1, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = fx;
        e.tfinger.y = fy;
        pointer.handle(e);
    }

    // Members are built in this order, and the later ones take references to the earlier: the
    // input needs the clock, tweener, root and app, and the pointer needs the renderer and the
    // input.
    testing_support::OffscreenRenderer out{800, 400};
    platform::SdlRenderer renderer{out.renderer(), {}};
    platform::ItemPtr root = DisplayItem::create("stage");
    platform::ItemPtr button = DisplayItem::create("button");
    platform::Clock clock;
    platform::Tweener tweener{clock};
    platform::HeadlessApp app;
    platform::SessionInput touch{clock, tweener, *root, app};
    platform::SdlPointer pointer{renderer, touch};
    std::vector<std::pair<double, double>> downs;
};

TEST_F(SdlPointerTest, AMouseClickPressesWhereItLands) {
    mouse(SDL_MOUSEBUTTONDOWN, outX(150), outY(120));
    ASSERT_EQ(downs.size(), 1u);
    // One output pixel covers two stage units, hence the tolerance of 2.
    EXPECT_NEAR(downs[0].first, 150, 2);
    EXPECT_NEAR(downs[0].second, 120, 2);
    EXPECT_TRUE(touch.touches().pressed());
    mouse(SDL_MOUSEBUTTONUP, outX(150), outY(120));
    EXPECT_FALSE(touch.touches().pressed());
}

TEST_F(SdlPointerTest, AFingerTapArrivesOnceThoughSdlCopiesItAsAMouseClick) {
    // Finger positions are fractions of the output: 355 / 800 and 60 / 400 name the same pixel as
    // the mouse copy that follows.
    finger(SDL_FINGERDOWN, (280 + 150 / 2.0f) / 800, 60.0f / 400);
    mouse(SDL_MOUSEBUTTONDOWN, outX(150), outY(120), SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0.5f, 0.15f, 2);  // a second finger while the first is down
    EXPECT_EQ(downs.size(), 1u);
    // Lifts finger 1, the default id, which is the one that pressed.
    finger(SDL_FINGERUP, 0.5f, 0.15f);
    mouse(SDL_MOUSEBUTTONUP, outX(150), outY(120), SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(touch.touches().pressed());

    // And a mouse click that SDL copies as a finger.
    mouse(SDL_MOUSEBUTTONDOWN, outX(150), outY(120));
    // SDL_MOUSE_TOUCHID marks a finger event made from the mouse, so only the click itself adds a
    // second touch-down.
    finger(SDL_FINGERDOWN, 0.5f, 0.15f, 3, SDL_MOUSE_TOUCHID);
    EXPECT_EQ(downs.size(), 2u);
}

TEST_F(SdlPointerTest, APressOnTheBarsTouchesNothing) {
    // Pixel 50 lies on the left bar, which ends at 280.
    mouse(SDL_MOUSEBUTTONDOWN, 50, 60);
    EXPECT_TRUE(downs.empty());
    // Sliding onto the stage is no press either.
    mouse(SDL_MOUSEMOTION, outX(150), outY(120));
    EXPECT_TRUE(downs.empty());
}

}  // namespace
