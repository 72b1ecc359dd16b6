/*
 * Checks the easing curves and then the tweener, which moves display items along those curves as a
 * clock advanced by hand goes forward. The tweener tests share one clock, tweener and item: a test
 * adds a tween, advances the clock and reads the item or the completions that ran. Tween times and
 * delays are in seconds, clock steps in milliseconds, so a time of 1 ends after advance(1000).
 * Values partway are read after a call to sample(), end values straight after the advance that
 * reaches them. Later tests cover taking over properties, pausing, and items or tweeners destroyed
 * while tweens are pending.
 */
#include "platform/Tweener.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The midway values tell the curves apart: easeIn gives 0.5 squared, 0.25, easeOut its mirror
// image, 0.75, and the two Back curves leave the range 0 to 1, one below it and one above.
TEST(EasingTest, CurvesByName) {
    struct Case {
        const char* name;
        double midway;  // the value at t = 0.5
    };
    const Case cases[] = {
        {"linear", 0.5},
        {"easeIn", 0.25},
        {"easeOut", 0.75},
        {"easeInBack", -0.0876975},
        {"easeOutBack", 1.0876975},
        {"easeOutQuart", 0.9375},
        {"easeOutBounce", 0.765625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto curve = easeNamed(c.name);
        ASSERT_TRUE(curve.has_value());
        // The ends are compared exactly, not nearly: a curve that gave 0.9999 at t = 1 would stop
        // an item just short of its place.
        EXPECT_EQ(ease(*curve, 0), 0.0);
        EXPECT_EQ(ease(*curve, 1), 1.0);
        EXPECT_NEAR(ease(*curve, 0.5), c.midway, 1e-9);
    }
    // An unknown name gives no curve at all, not a default one, so the caller has to deal with it.
    EXPECT_EQ(easeNamed("easeOutElastic"), std::nullopt);
}

// The arcs meet at 1/2.75, 2/2.75 and 2.5/2.75, about 0.364, 0.727 and 0.909. So 0.2 tests the
// first arc (7.5625 * 0.04 = 0.3025), 0.8 and 0.9 the two sides of the third, and 0.95 the last;
// the second is met by t = 0.5 in the test above.
TEST(EasingTest, BounceHasFourArcs) {
    const std::pair<double, double> cases[] = {
        {0.2, 0.3025}, {0.8, 0.94}, {0.9, 0.988125}, {0.95, 0.98453125}};
    for (auto [t, expected] : cases) EXPECT_NEAR(ease(Ease::EaseOutBounce, t), expected, 1e-9) << t;
}

class TweenerTest : public ::testing::Test {
  protected:
    // Sets x alone, so the tween leaves the item's other properties to other tweens. The ease
    // stays at its default, which the expected numbers take to be linear: from 0 to 100 in one
    // second, x is 40 after 400 ms.
    TweenSpec moveX(double to, double time, double delay = 0) {
        TweenSpec spec;
        spec.to.x = to;
        spec.time = time;
        spec.delay = delay;
        return spec;
    }
    // Samples before reading, so that x is the value for the clock's present time and not the one
    // last written.
    double sampledX(const ItemPtr& target) {
        tweener.sample();
        return target->x();
    }
    double sampledX() { return sampledX(item); }

    // The clock is declared before the tweener built on it, so it is destroyed after the tweener.
    Clock clock;
    Tweener tweener{clock};
    ItemPtr item = DisplayItem::create("item");
    int completions = 0;
    std::function<void()> countCompletion = [this] { ++completions; };
};

// The delay ends at 500 ms and the tween at 1500. At 1000 ms it is half done, from the x set
// during the delay: 20 + (100 - 20) * 0.5 = 60. Had the start been taken in add, x would be 50. A
// tween still in its delay does not count as animating.
TEST_F(TweenerTest, TakesStartValuesWhenItsDelayEnds) {
    tweener.add(item, moveX(100, 1, 0.5));
    clock.advance(200);
    item->setX(20);  // moved during the delay: the tween runs from here
    EXPECT_EQ(sampledX(), 20);
    EXPECT_FALSE(tweener.animating());
    clock.advance(300);
    EXPECT_TRUE(tweener.animating());
    clock.advance(500);
    EXPECT_DOUBLE_EQ(sampledX(), 60);
}

TEST_F(TweenerTest, CompletesAfterEveryPropertyHasItsEndValue) {
    // Start and end values for which from + (to - from) * 1 misses the end value.
    item->setAlpha(0.1);
    item->setScale(1.1);
    struct Seen {
        double alpha = 0, scaleX = 0, scaleY = 0;
        int tag = 0;
        bool tweening = true;
    } seen;
    // Runs as the completion and records what it finds at that moment. Looking only after the
    // advance would not show whether a property got its end value, or the tween its removal, too
    // late for the completion.
    const auto check = [&](DisplayItem* target, int tag) {
        seen = {target->alpha(), target->scaleX(), target->scaleY(), tag,
                tweener.isTweening(*target)};
    };
    TweenSpec spec;
    spec.to.alpha = 0.45;
    spec.to.scaleX = spec.to.scaleY = 0.3;
    spec.time = 0.75;
    spec.ease = Ease::EaseOutBack;
    spec.onComplete = std::bind(check, item.get(), 42);
    tweener.add(item, spec);
    // One millisecond before the end of the 750: even a sample there must not complete the tween.
    // The tag is still 0, its value before the completion stores 42.
    clock.advance(749);
    tweener.sample();
    EXPECT_EQ(seen.tag, 0);
    clock.advance(1);
    EXPECT_EQ(seen.tag, 42);
    EXPECT_EQ(seen.alpha, 0.45);
    EXPECT_EQ(seen.scaleX, 0.3);
    EXPECT_EQ(seen.scaleY, 0.3);
    EXPECT_FALSE(seen.tweening);
    EXPECT_FALSE(tweener.animating());
}

// A caller may rely on add returning before the completion runs, even when there is nothing to
// wait for. advance(0) moves no time but runs what is due now. With a delay of 0.25 the same tween
// completes at 250 ms, not at 249.
TEST_F(TweenerTest, ZeroTimeCompletesAtItsStartNeverInsideAdd) {
    auto spec = moveX(5, 0);
    spec.onComplete = countCompletion;
    tweener.add(item, spec);
    EXPECT_EQ(completions, 0);
    clock.advance(0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(item->x(), 5);

    spec.delay = 0.25;
    tweener.add(item, spec);
    clock.advance(249);
    EXPECT_EQ(completions, 1);
    clock.advance(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenerTest, CompletionChainsTheNextTweenOfTheSameItem) {
    // Back and forth, as the hint pulse does, until the item's tweens are removed.
    std::function<void()> pulse = [&] {
        // Counts its own calls, the direct one below included: at 0, 1000 and 2000 ms, which makes
        // 3 by 2500. The test for x == 0 picks the direction, and works only because a completed
        // tween leaves exactly its end value.
        ++completions;
        auto spec = moveX(item->x() == 0 ? 10 : 0, 1);
        spec.onComplete = pulse;
        tweener.add(item, spec);
    };
    pulse();
    clock.advance(2500);
    EXPECT_EQ(completions, 3);
    // The third tween started at 2000 ms from 0 towards 10, so after 500 ms it is at 5.
    EXPECT_DOUBLE_EQ(sampledX(), 5);
    tweener.remove(*item);
    clock.advance(5000);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(tweener.isTweening(*item));
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST_F(TweenerTest, TweensEndingTogetherKeepTheClocksOrder) {
    // Three tweens ending at the same millisecond, with a clock event scheduled
    // between the second and the third: each step runs where a clock event of its
    // own would, and what an earlier completion changes holds for the later ones.
    std::vector<std::string> log;
    auto second = DisplayItem::create("second");
    auto third = DisplayItem::create("third");
    auto fourth = DisplayItem::create("fourth");
    auto spec = moveX(10, 1.5);
    spec.onComplete = [&] {
        log.push_back("first");
        // The tween of third is due in this same millisecond but its step comes later, so removing
        // it here still prevents its completion: "third" must not appear in the log.
        tweener.remove(*third);  // never completes
        auto chained = moveX(1, 0);
        chained.onComplete = [&] { log.push_back("chained"); };
        tweener.add(fourth, chained);  // due now: after everything already queued
    };
    tweener.add(item, spec);
    spec.onComplete = [&] { log.push_back("second"); };
    tweener.add(second, spec);
    clock.callLater(1500, [&] { log.push_back("clock"); });
    spec.onComplete = [&] { log.push_back("third"); };
    tweener.add(third, spec);
    spec.onComplete = [&] { log.push_back("last"); };
    // This one ends at 1500 too, by another sum: a delay of 1000 and a time of 500.
    tweener.add(fourth, moveX(5, 0.5, 1));
    // Animates y alone, so it runs beside the item's x tween without taking anything from it. It
    // ends at 500 + 1000 = 1500.
    tweener.add(item, TweenSpec{{.y = 3}, 1, 0.5, Ease::Linear, [&] { log.push_back("y"); }});
    clock.advance(1500);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "clock", "y", "chained"}));
    // The chained tween has the last word on x: 1, not the 5 of the tween that was already running
    // on this item.
    EXPECT_EQ(fourth->x(), 1);
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

// Both tweens would end at 1000 ms. The item's is paused with 500 left, so only the other
// completes then; resumed at 1000, the item's completes at 1500.
TEST_F(TweenerTest, PausingOneOfATogetherLeavesTheOthers) {
    auto other = DisplayItem::create();
    auto spec = moveX(100, 1);
    spec.onComplete = countCompletion;
    tweener.add(item, spec);
    tweener.add(other, spec);
    clock.advance(500);
    tweener.pause({item.get()});
    clock.advance(500);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other->x(), 100);
    tweener.pause({other.get()});  // has no tween left: nothing to do
    tweener.resumeAll();
    clock.advance(500);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(item->x(), 100);
}

TEST_F(TweenerTest, NewTweenTakesOverPropertiesFromOlderOnes) {
    TweenSpec both;
    both.to.x = 100;
    both.to.y = 100;
    both.time = 1;
    both.onComplete = countCompletion;
    tweener.add(item, both);
    clock.advance(500);
    tweener.add(item, moveX(0, 1));  // from x = 50, where the first tween had got to
    clock.advance(500);
    EXPECT_EQ(completions, 1);  // the first tween still had y to do
    EXPECT_EQ(item->y(), 100);
    // The new tween began at 500 ms from 50 and is half way to 0 at 1000, while the first tween
    // ended on time with y alone.
    EXPECT_DOUBLE_EQ(sampledX(), 25);
    clock.advance(500);
    EXPECT_EQ(item->x(), 0);

    // A tween left with nothing to animate is dropped without completing.
    auto older = moveX(40, 1);
    older.onComplete = countCompletion;
    tweener.add(item, older);
    tweener.add(item, moveX(80, 2));
    clock.advance(1000);
    EXPECT_EQ(completions, 1);
    // The older tween would have completed by now. It had only x to animate and lost it to the
    // newer tween, so the count stays at 1 while the item is still tweening.
    EXPECT_TRUE(tweener.isTweening(*item));
    clock.advance(1000);
    EXPECT_EQ(item->x(), 80);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, PauseKeepsTheRemainingTime) {
    struct Case {
        const char* name;
        double delay;
        Millis pauseAt;
        double xWhilePaused;
        Millis endAfterResume;
    };
    // What is left after a pause is delay plus time less what has passed: 1000 - 400 = 600 while
    // running, and 1000 + 1000 - 300 = 1700 during the delay, where x has not left 0.
    const Case cases[] = {
        {"while running", 0, 400, 40, 600},
        {"during the delay", 1, 300, 0, 1700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These hide the fixture's members of the same names, so each case starts from time 0 with
        // nothing pending.
        Clock clock;
        Tweener tweener{clock};
        auto item = DisplayItem::create();
        auto other = DisplayItem::create();
        bool done = false, otherDone = false;
        auto spec = moveX(100, 1, c.delay);
        spec.onComplete = [&] { done = true; };
        tweener.add(item, spec);
        spec.onComplete = [&] { otherDone = true; };
        tweener.add(other, spec);

        clock.advance(c.pauseAt);
        tweener.pause({item.get()});
        clock.advance(10000);
        tweener.sample();
        EXPECT_DOUBLE_EQ(item->x(), c.xWhilePaused);
        EXPECT_FALSE(done);
        EXPECT_TRUE(otherDone);  // only the given items are paused
        EXPECT_TRUE(tweener.isTweening(*item));
        EXPECT_FALSE(tweener.animating());

        tweener.resumeAll();
        // With 100 ms to go, a one-second tween from 0 to 100 is at 90 in both cases, so the pause
        // cost neither time nor distance.
        clock.advance(c.endAfterResume - 100);
        tweener.sample();
        EXPECT_DOUBLE_EQ(item->x(), 90);
        EXPECT_FALSE(done);
        clock.advance(100);
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenerTest, IsTweeningWhileDelayedRunningOrPaused) {
    EXPECT_FALSE(tweener.isTweening(*item));
    tweener.add(item, moveX(10, 1, 1));
    EXPECT_TRUE(tweener.isTweening(*item));
    clock.advance(1500);
    EXPECT_TRUE(tweener.isTweening(*item));
    tweener.pause({item.get()});
    EXPECT_TRUE(tweener.isTweening(*item));
    tweener.resumeAll();
    clock.advance(500);
    EXPECT_FALSE(tweener.isTweening(*item));
}

// One tween is running, one paused and one waiting out its delay when their items go. The tweener
// must not keep an item alive: if it did, the completions would run in the five seconds that
// follow. resumeAll must not bring the paused tween back either.
TEST_F(TweenerTest, DestroyedItemsHaveNoTweens) {
    auto running = moveX(10, 1);
    running.onComplete = countCompletion;
    auto delayed = moveX(10, 1, 1);
    delayed.onComplete = countCompletion;
    auto paused = DisplayItem::create();
    tweener.add(item, running);
    tweener.add(paused, delayed);
    tweener.pause({paused.get()});
    auto waiting = DisplayItem::create();
    tweener.add(waiting, delayed);

    clock.advance(500);
    item.reset();
    paused.reset();
    waiting.reset();
    EXPECT_FALSE(tweener.animating());
    tweener.sample();
    tweener.resumeAll();
    clock.advance(5000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST_F(TweenerTest, NewItemWhereADestroyedOneWasHasNoTweens) {
    // The items share storage, so the new one has the destroyed one's address.
    alignas(DisplayItem) std::byte storage[sizeof(DisplayItem)];
    // The deleter only runs the destructor, because the storage is a local array and must not be
    // freed. The first item has to be gone before build is called again, since both are made in
    // the same bytes.
    const auto build = [&] {
        return ItemPtr(new (storage) DisplayItem, [](DisplayItem* d) { d->~DisplayItem(); });
    };
    auto destroyed = build();
    tweener.add(destroyed, moveX(50, 1));
    destroyed.reset();
    const auto reborn = build();
    EXPECT_FALSE(tweener.isTweening(*reborn));
    tweener.pause({reborn.get()});
    tweener.add(reborn, moveX(10, 2));
    clock.advance(1000);
    // Half of the new tween's two seconds takes x from 0 to 5. Had the old tween passed to the new
    // item, it would have been heading for 50.
    EXPECT_DOUBLE_EQ(sampledX(reborn), 5);
}

TEST(TweenerLifetimeTest, CompletionThatDestroysTheTweener) {
    // The tweens ending with the one whose completion destroys the tweener end
    // with it, completions unrun.
    Clock clock;
    auto tweener = std::make_unique<Tweener>(clock);
    auto first = DisplayItem::create(), second = DisplayItem::create();
    bool secondCompleted = false;
    TweenSpec spec;
    spec.to.alpha = 0;
    spec.time = 1;
    // The completion is called from the tweener's own step on the clock, so that step must not
    // touch the tweener once the call returns.
    spec.onComplete = [&] { tweener.reset(); };
    tweener->add(first, spec);
    spec.onComplete = [&] { secondCompleted = true; };
    tweener->add(second, spec);
    clock.advance(2000);
    EXPECT_EQ(tweener, nullptr);
    EXPECT_FALSE(secondCompleted);
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

// The clock and the item outlive the tweener here. Its tween was due at 1000 ms, so an event left
// on the clock would call into a destroyed object during the advance; alpha stays at 1 because no
// step ran.
TEST(TweenerLifetimeTest, DestroyedTweenerLeavesNoEvents) {
    Clock clock;
    auto item = DisplayItem::create();
    {
        Tweener tweener{clock};
        TweenSpec spec;
        spec.to.alpha = 0;
        spec.time = 1;
        tweener.add(item, spec);
    }
    EXPECT_EQ(clock.nextDue(), std::nullopt);
    clock.advance(2000);
    EXPECT_EQ(item->alpha(), 1);
}

}  // namespace
}  // namespace platform
