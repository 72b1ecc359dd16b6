#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Handler.h"

namespace platform {

using Millis = std::int64_t;

// The game's one virtual clock. Everything that happens later (timer ticks, tween
// steps and completions, delayed calls) is an event at a virtual millisecond on
// this queue. Events run in time order; events due at the same millisecond run in
// the order they were scheduled. The app advances the clock by real elapsed time,
// tests advance it directly.
class Clock {
  public:
    using EventId = std::uint64_t;

    Millis now() const { return now_; }

    // Runs fn once, `delay` ms from now (a negative delay counts as 0). An event
    // scheduled at the present millisecond while the clock is running events runs
    // in the same advance, after the events already queued for that millisecond.
    EventId callLater(Millis delay, std::function<void()> fn);

    // Takes a scheduled event off the queue; cancelling an event that already ran
    // or was cancelled does nothing.
    void cancel(EventId id);
    bool isPending(EventId id) const;
    // Whether the event is pending and no event has been scheduled after it, so that
    // whatever would be scheduled now at its time would run right after it.
    bool isNewest(EventId id) const { return isPending(id) && id >> kSlotBits == nextSeq_ - 1; }

    // Runs every event due up to now() + ms, in order, and then sets now() to that
    // time. Events may schedule and cancel events while they run.
    void advance(Millis ms);

    // When the next event is due, if any.
    std::optional<Millis> nextDue() const;

  private:
    // An id is the event's place in the order of scheduling, in its high bits, and
    // the slot that holds its callback, in its low bits: ids order events as their
    // scheduling does, and finding a callback by id needs no lookup table.
    static constexpr int kSlotBits = 24;
    static constexpr std::uint64_t kSlotMask = (std::uint64_t{1} << kSlotBits) - 1;

    struct Due {
        Millis at;
        EventId id;
    };
    // A callback waiting to run; `id` is 0 while the slot is free.
    struct Slot {
        std::function<void()> fn;
        EventId id = 0;
    };

    // Frees the slot and hands back its callback.
    std::function<void()> release(std::uint32_t slot);
    void dropCancelledFront();
    void compact();
    std::size_t pendingCount() const { return slots_.size() - freeSlots_.size(); }

    Millis now_ = 0;
    std::uint64_t nextSeq_ = 1;
    // A binary heap, soonest first. Cancelled events stay in it until they reach its
    // front (or until it holds more of them than of live ones), but never sit at the
    // front: nextDue() reads the front as it is.
    std::vector<Due> queue_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
};

// A repeating timer on the virtual clock. Each tick emits `ticked`. A stopped
// timer that is started again waits its whole interval before its next tick.
// Destroying a timer cancels its pending tick.
class Timer {
  public:
    Timer(Clock& clock, Millis interval);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();  // does nothing when already running
    void stop();
    bool running() const { return event_.has_value(); }
    Millis interval() const { return interval_; }

    Signal<> ticked;

  private:
    void schedule();

    Clock& clock_;
    Millis interval_;
    std::optional<Clock::EventId> event_;
};

}  // namespace platform
