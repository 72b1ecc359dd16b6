/*
 * Runs the tween effects on a simulated clock and checks the items, step callbacks and sounds they
 * leave behind. The shared fixture builds the tweener on the clock and the effects on the tweener,
 * so a test starts an effect, moves time through advance() and reads the items at that instant.
 * Several tests stop one millisecond before an effect is due to end, then step onto it. FadeScale
 * and Countdown reuse the fixture for table-driven cases.
 */
#include "effects/GlobalFunctions_Tweener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Tweener.h"
#include "tests/support/CaseNames.h"

namespace effects {
namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using platform::DisplayItem;
using platform::ItemPtr;

class TweenEffectsTest : public ::testing::Test {
  protected:
    ItemPtr box(double w, double h) {
        ItemPtr item = DisplayItem::create();
        item->setBaseSize(w, h);
        return item;
    }
    // The clock moves first and the sample follows, so item values read after this call belong to
    // the new time.
    void advance(platform::Millis ms) {
        clock.advance(ms);
        tweener.sample();
    }

    platform::Clock clock;
    platform::Tweener tweener{clock};
    std::vector<std::string> sounds;
    GlobalFunctions_Tweener effects{
        tweener, [this](const core::Sound& sound) { sounds.push_back(sound.name); }};
};

TEST_F(TweenEffectsTest, FadeOfSeveralItemsCallsItsStepOnceWhenTheLastHasFadedIn) {
    std::vector<ItemPtr> items{box(10, 10), box(10, 10), box(10, 10)};
    for (auto& item : items) item->setVisible(false);
    int calls = 0;
    // The numbers are a delay of 0.2 s, then a fade of 0.5 s, so the end falls at 700 ms. At 699
    // ms alpha is (699 - 200) / 500 = 0.998.
    effects.fade(
        {items[0].get(), items[1].get(), items[2].get()},
        [&] {
            ++calls;
            for (auto& item : items) EXPECT_EQ(item->alpha(), 1);
        },
        0.2, 0.5);
    for (auto& item : items) {
        EXPECT_TRUE(item->visible());
        EXPECT_EQ(item->alpha(), 0);
    }
    advance(699);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(items[0]->alpha(), 0.998, 1e-9);  // linear
    advance(1);
    EXPECT_EQ(calls, 1);
    advance(5000);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenEffectsTest, TwoItemPulseKeepsInStepAndStopsForGoodWhenBothTweensAreRemoved) {
    ItemPtr a = box(60, 60), b = box(60, 60);
    const double base = 0.8;
    a->setScale(base);
    b->setScale(base);
    effects.pulseItem("down", {{a.get(), 5, 5, base, 0.1}, {b.get(), 70, 5, base, 0.1}});

    // Computed by subtraction because the checks below compare doubles exactly, and 0.8 - 0.1 does
    // not give the same double as the literal 0.7.
    const double shrunk = base - 0.1;
    for (auto [at, expected] : {std::pair{1000, shrunk}, std::pair{2000, base},
                                std::pair{3000, shrunk}, std::pair{4000, base}}) {
        // Each half swing lasts 1000 ms; this stops 300 ms short of its end, so the first round
        // advances 700, then 300.
        advance(at - clock.now() - 300);
        EXPECT_EQ(a->scaleX(), b->scaleX());  // in step mid-swing
        EXPECT_EQ(a->scaleY(), b->scaleY());
        advance(300);
        EXPECT_EQ(a->scaleX(), expected) << at;
        EXPECT_EQ(a->scaleY(), expected) << at;
        EXPECT_EQ(b->scaleX(), expected) << at;
    }

    // At 4400 ms the third shrink is under way, so heldAt is a mid-swing value and a tween left
    // running would move it.
    advance(400);
    tweener.remove(*a);
    tweener.remove(*b);
    const double heldAt = a->scaleX();
    advance(10000);
    EXPECT_EQ(a->scaleX(), heldAt);
    EXPECT_FALSE(tweener.isTweening(*a) || tweener.isTweening(*b));
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST_F(TweenEffectsTest, OneItemPulseUpGrowsThenReturns) {
    ItemPtr a = box(60, 60);
    effects.pulseItem("up", {{a.get(), 0, 0, 1, 0.1}});
    advance(500);
    EXPECT_LT(a->scaleX(), 1);  // easeInBack first pulls the other way
    advance(500);
    EXPECT_EQ(a->scaleX(), 1.1);
    advance(500);
    EXPECT_LT(a->scaleX(), 1);  // easeOutBack overshoots the base on its way back
    advance(500);
    EXPECT_EQ(a->scaleX(), 1);
    // Back at the base scale after 2000 ms, the pulse has not ended: it goes on to another swing.
    EXPECT_TRUE(tweener.isTweening(*a));
}

TEST_F(TweenEffectsTest, PulseStopsWhenOneOfItsItemsIsDestroyed) {
    ItemPtr a = box(60, 60), b = box(60, 60);
    effects.pulseItem("down", {{a.get(), 0, 0, 1, 0.1}, {b.get(), 0, 0, 1, 0.1}});
    // The effect was given raw pointers, so dropping this reference destroys a while the pulse is
    // running. One half swing later b must have stopped too.
    a.reset();
    advance(1000);
    EXPECT_FALSE(tweener.isTweening(*b));
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST_F(TweenEffectsTest, XpBarWithEqualStartAndEndStillWaitsItsDelayAndTime) {
    ItemPtr bar = box(200, 20);
    ItemPtr fill = box(200, 20);
    fill->setName("bar");
    bar->addChild(fill);
    int calls = 0;
    // Equal ends leave no movement to see, yet the step is still due at 500 + 1500 = 2000 ms.
    effects.xpBar(*bar, 0.4, 0.4, 0.5, 1.5, [&] { ++calls; });
    EXPECT_EQ(fill->scaleX(), 0.4);
    advance(1999);
    EXPECT_EQ(calls, 0);
    advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fill->scaleX(), 0.4);

    effects.xpBar(*bar, 0, 0.75, 0, 2, {});
    EXPECT_EQ(fill->scaleX(), 0);
    advance(2000);
    EXPECT_EQ(fill->scaleX(), 0.75);
}

// One fadeScale case: the item's box and scales, and where it ends after growing
// by 0.25 from (100, 200).
struct FadeScaleCase {
    const char* name;
    double w, h, scaleX, scaleY;
    Fade mode;
    double endX, endY, endAlpha;
    platform::Millis endsAt;  // the delay is 0.5 s and the time 1 s
};

class FadeScale : public TweenEffectsTest, public ::testing::WithParamInterface<FadeScaleCase> {};

TEST_P(FadeScale, GrowsKeepingTheItemRoughlyCentred) {
    const FadeScaleCase& c = GetParam();
    ItemPtr item = box(c.w, c.h);
    item->setScaleX(c.scaleX);
    item->setScaleY(c.scaleY);
    item->setPosition(100, 200);
    // 0.6 is neither end of a fade, so an item that is not faded at all can be told from one that
    // ended at 1 or 0.
    item->setAlpha(0.6);
    int calls = 0;
    effects.fadeScale(
        c.mode, {item.get()}, 0.25, 1, [&] { ++calls; }, 0.5);
    // originalPosition is filled in by the call, before time moves, and its width is the scaled
    // one: 100 * 2 = 200 for HorizontalLarger.
    EXPECT_EQ(effects.originalPosition.item, item.get());
    EXPECT_EQ(effects.originalPosition.width, c.w * c.scaleX);
    advance(c.endsAt - 1);
    EXPECT_EQ(calls, 0);
    advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(item->x(), c.endX);
    EXPECT_DOUBLE_EQ(item->y(), c.endY);
    EXPECT_EQ(item->scaleX(), c.scaleX + 0.25);
    EXPECT_EQ(item->scaleY(), c.scaleY + 0.25);
    EXPECT_EQ(item->alpha(), c.endAlpha);
}

// With a = 0.25, EqualScales moves x by 100 * 0.25 / 2 = 12.5 to 87.5, and y by 40 * 0.25 / 2 = 5
// to 195. HorizontalLarger moves x by only 25 * (2 - 1) / 100 = 0.25, and VerticalLarger moves y
// by 7.5 * 0.5 / 100 = 0.0375.
INSTANTIATE_TEST_SUITE_P(
    PositionRules, FadeScale,
    ::testing::Values(
        // x' = x - w a / 2, y' = y - h a / 2
        FadeScaleCase{"EqualScales", 100, 40, 1, 1, Fade::In, 87.5, 195, 1, 1500},
        // x' = x - w a / 2 (sx - sy) / 100 with w = 200
        FadeScaleCase{"HorizontalLarger", 100, 40, 2, 1, Fade::In, 99.75, 195, 1, 1500},
        // y' = y - h a / 2 (sy - sx) / 100 with h = 60
        FadeScaleCase{"VerticalLarger", 100, 40, 1, 1.5, Fade::In, 87.5, 199.9625, 1, 1500},
        FadeScaleCase{"FadingOut", 100, 40, 1, 1, Fade::Out, 87.5, 195, 0, 1500},
        // only grows, at once: no move, no fade, no delay
        FadeScaleCase{"SquareItem", 50, 50, 1, 1, Fade::In, 100, 200, 0.6, 1000}),
    testing_support::CaseName());

// The countdown with and without its sounds.
struct CountdownCase {
    const char* name;
    bool withSound;
    std::vector<std::string> heard;
};

class Countdown : public TweenEffectsTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, CountsForFourSecondsThenCallsItsStepOnceAndEmptiesTheField) {
    ItemPtr field = box(200, 80);
    field->setPosition(140, 300);
    field->setText("");
    std::vector<CountdownArgs> calls;
    effects.startCountdown(
        *field, [&](const CountdownArgs& args) { calls.push_back(args); }, {false},
        GetParam().withSound, core::Sound{"raceCount"}, core::Sound{"raceGo"});
    EXPECT_FALSE(field->takesTouches());

    // Each text stays up for one second, so the fourth pass ends at 4000 ms; the step must not
    // have run when a text appears.
    for (const char* text : {"3", "2", "1", "GO!"}) {
        EXPECT_EQ(field->text(), text) << clock.now();
        EXPECT_TRUE(calls.empty());
        advance(500);
        EXPECT_GT(field->scaleX(), 1);  // growing and fading in
        EXPECT_LT(field->x(), 140);
        EXPECT_GT(field->alpha(), 0);
        advance(500);
    }
    EXPECT_EQ(field->text(), "");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], CountdownArgs{false});
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->scaleY(), 1);
    EXPECT_EQ(field->x(), 140);
    EXPECT_EQ(field->y(), 300);
    EXPECT_EQ(sounds, GetParam().heard);

    advance(5000);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSound, Countdown,
                         ::testing::Values(
                             CountdownCase{
                                 "Sound", true, {"raceCount", "raceCount", "raceCount", "raceGo"}},
                             CountdownCase{"Silent", false, {}}),
                         testing_support::CaseName());

}  // namespace
}  // namespace effects
