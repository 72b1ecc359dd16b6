/*
 * Schedules events and timers on a clock that moves only when a test advances it, and compares a
 * log of what ran, and when, with the full expected list. An event runs once and is known by the
 * id that callLater() returns. A Timer puts its repeated ticks on the same clock, so an empty
 * nextDue() shows that neither has left anything queued.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// What ran, and at which virtual millisecond.
using Log = std::vector<std::pair<std::string, Millis>>;

class ClockTest : public ::testing::Test {
  protected:
    // The time is read when the returned function runs, not when it is made, so the log shows what
    // the clock says inside the event.
    std::function<void()> record(std::string name) {
        return [this, name] { log.emplace_back(name, clock.now()); };
    }
    void tickLogged(Timer& timer, std::string name) {
        timer.ticked.attach({&timer, record(std::move(name))});
    }

    Clock clock;
    Log log;
};

TEST_F(ClockTest, RunsEventsInTimeThenSchedulingOrder) {
    clock.callLater(20, record("b"));
    clock.callLater(10, record("a"));
    clock.callLater(20, record("c"));
    // A negative delay counts as zero: the event is due at 0, yet it waits for the next advance to
    // run.
    clock.callLater(-5, record("now"));
    clock.callLater(31, record("later"));
    EXPECT_EQ(clock.nextDue(), 0);
    clock.advance(30);
    EXPECT_EQ(log, (Log{{"now", 0}, {"a", 10}, {"b", 20}, {"c", 20}}));
    EXPECT_EQ(clock.now(), 30);
    EXPECT_EQ(clock.nextDue(), 31);
    clock.advance(1);
    EXPECT_EQ(log.back(), (Log::value_type{"later", 31}));
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST_F(ClockTest, CancelledEventsNeverRun) {
    const auto id = clock.callLater(10, record("cancelled"));
    const auto ran = clock.callLater(5, record("ran"));
    EXPECT_TRUE(clock.isPending(id));
    clock.cancel(id);
    clock.cancel(id);
    EXPECT_FALSE(clock.isPending(id));
    clock.advance(20);
    EXPECT_FALSE(clock.isPending(ran));
    clock.cancel(ran);
    EXPECT_EQ(log, (Log{{"ran", 5}}));
}

TEST_F(ClockTest, EventsScheduledAndCancelledWhileRunning) {
    // Captured by reference, because the real id is known only after the first event has been
    // scheduled.
    Clock::EventId doomed = 0;
    clock.callLater(10, [&] {
        record("first")();
        // Due at 10 like "second" but queued after it, so it runs behind it, still within this
        // advance.
        clock.callLater(0, record("same ms, queued last"));
        // Delays count from the time of the running event, 10, and not from the advance's target
        // of 50: this one is due at 15 and the next at 110.
        clock.callLater(5, record("within the advance"));
        clock.callLater(100, record("beyond the advance"));
        clock.cancel(doomed);
    });
    clock.callLater(10, record("second"));
    doomed = clock.callLater(12, record("doomed"));
    clock.advance(50);
    EXPECT_EQ(log, (Log{{"first", 10},
                        {"second", 10},
                        {"same ms, queued last", 10},
                        {"within the advance", 15}}));
    EXPECT_EQ(clock.nextDue(), 110);
}

TEST_F(ClockTest, IdsOfFinishedEventsStayFinished) {
    // Ids are never handed out twice: cancelling an old id leaves alone the event
    // scheduled after it, and heaps of cancelled events change nothing.
    std::vector<Clock::EventId> cancelled;
    for (int i = 0; i < 500; ++i) cancelled.push_back(clock.callLater(1000 + i, record("never")));
    const auto ran = clock.callLater(1, record("ran"));
    clock.advance(1);
    for (auto id : cancelled) clock.cancel(id);
    EXPECT_EQ(clock.nextDue(), std::nullopt);
    const auto later = clock.callLater(10, record("later"));
    const auto last = clock.callLater(10, record("last"));
    for (auto id : cancelled) clock.cancel(id);
    clock.cancel(ran);
    EXPECT_FALSE(clock.isPending(ran));
    EXPECT_TRUE(clock.isPending(later));
    EXPECT_NE(later, ran);
    // Goes past 1499 ms, the latest time at which a cancelled event was due.
    clock.advance(2000);
    EXPECT_EQ(log, (Log{{"ran", 1}, {"later", 11}, {"last", 11}}));
    EXPECT_FALSE(clock.isPending(last));
}

TEST_F(ClockTest, TimerTicksEveryInterval) {
    Timer timer(clock, 300);
    tickLogged(timer, "tick");
    timer.start();
    timer.start();  // already running: no second schedule
    clock.advance(1000);
    EXPECT_EQ(log, (Log{{"tick", 300}, {"tick", 600}, {"tick", 900}}));
    EXPECT_TRUE(timer.running());
}

TEST_F(ClockTest, RestartedTimerWaitsItsWholeInterval) {
    Timer timer(clock, 100);
    tickLogged(timer, "tick");
    timer.start();
    clock.advance(150);
    timer.stop();
    EXPECT_FALSE(timer.running());
    clock.advance(20);
    // Restarted at 150 + 20 = 170 ms, so the next tick comes at 270. The 50 ms waited before the
    // stop are not credited.
    timer.start();
    clock.advance(150);
    EXPECT_EQ(log, (Log{{"tick", 100}, {"tick", 270}}));
}

TEST_F(ClockTest, TimersStartedAndStoppedDuringATick) {
    Timer a(clock, 100), b(clock, 50), c(clock, 100), self(clock, 30);
    a.ticked.attach({&a, [&] {
                         record("a")();
                         b.start();
                         c.stop();
                     }});
    tickLogged(b, "b");
    tickLogged(c, "c");
    self.ticked.attach({&self, [&] {
                            record("self")();
                            self.stop();
                        }});
    a.start();
    c.start();  // due at the same ms as a, after it: a's stop must win
    self.start();
    clock.advance(200);
    // At 200 ms a comes before b, because its tick was queued around 100 ms and b's only around
    // 150. The b.start() inside that tick finds b already running and changes nothing.
    EXPECT_EQ(log, (Log{{"self", 30}, {"a", 100}, {"b", 150}, {"a", 200}, {"b", 200}}));
}

TEST_F(ClockTest, ZeroIntervalTimerTicksOncePerMillisecond) {
    Timer timer(clock, 0);  // would otherwise tick forever within one advance
    int ticks = 0;
    timer.ticked.attach({this, [&] { ++ticks; }});
    timer.start();
    clock.advance(10);
    // The interval is raised to 1 ms, so an advance of 10 ms gives ten ticks.
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(timer.interval(), 1);
}

TEST_F(ClockTest, DestroyingATimerCancelsItsTick) {
    auto timer = std::make_unique<Timer>(clock, 100);
    timer->start();
    timer.reset();
    EXPECT_EQ(clock.nextDue(), std::nullopt);

    // Destroyed by its own tick handler: the tick already queued is cancelled too.
    timer = std::make_unique<Timer>(clock, 100);
    timer->ticked.attach({this, [&] {
                              // Logged before the reset, which destroys the timer and with it the
                              // member this handler is attached to.
                              record("tick")();
                              timer.reset();
                          }});
    timer->start();
    clock.advance(500);
    EXPECT_EQ(log, (Log{{"tick", 100}}));
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

}  // namespace
}  // namespace platform
