#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/DisplayItem.h"
#include "platform/Easing.h"

namespace platform {

// The end values of a tween; properties left empty are not animated.
struct TweenTargets {
    std::optional<double> alpha{}, x{}, y{}, scaleX{}, scaleY{};
};

struct TweenSpec {
    TweenTargets to;
    double time = 0;   // seconds
    double delay = 0;  // seconds before the tween starts
    Ease ease = Ease::Linear;
    // Runs after the properties have reached their end values. Arguments the step
    // needs are bound into it by the caller.
    std::function<void()> onComplete;
};

// The tween facility. A tween takes its start values when it starts (after its
// delay) and moves each property along its curve to the end value. A new tween of
// a property takes that property over from any older tween of the same item; an
// older tween left with nothing to animate is dropped without completing. Tweens
// hold their items weakly: an item that has been destroyed has no tweens.
//
// Each start and each end of a tween is a step at its own place in the clock's
// order. Steps scheduled one right after another for the same millisecond (a row
// of items set moving together) share one clock event, which takes them in turn:
// nothing else could have run between them.
class Tweener {
  public:
    explicit Tweener(Clock& clock);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    void add(const ItemPtr& item, TweenSpec spec);
    // Removes every tween of the item; their completions never run.
    void remove(const DisplayItem& item);
    // Freezes the tweens of the given items where they are, delay included.
    void pause(const std::vector<DisplayItem*>& items);
    // Lets every paused tween run on from where it stopped.
    void resumeAll();
    // Whether the item has a tween, running, waiting for its delay, or paused.
    bool isTweening(const DisplayItem& item) const;

    // Sets every running tween's properties for the clock's present time. The app
    // calls it before it draws; the properties reach their end values exactly at
    // the tween's end whether or not it is called.
    void sample();
    // Whether some tween is moving now (so the app keeps drawing frames).
    bool animating() const;

  private:
    struct Tween {
        std::weak_ptr<DisplayItem> item;
        const DisplayItem* key;  // the item's address, to match it while it lives
        TweenTargets to;
        TweenTargets from;  // taken when the tween starts
        Ease ease;
        std::function<void()> onComplete;
        Millis duration;
        bool started = false;
        Millis startedAt = 0;
        bool paused = false;
        Millis due = 0;   // when its pending step (start or end) runs
        Millis left = 0;  // while paused: how long until that step
        // The batch that holds its pending step and its place there, if it has one.
        std::size_t batch = kNoBatch;
        std::size_t place = 0;
    };
    using TweenIt = std::list<Tween>::iterator;
    static constexpr std::size_t kNoBatch = static_cast<std::size_t>(-1);

    // The steps that one clock event runs, in the order they were scheduled.
    struct Batch {
        Clock::EventId event = 0;
        Millis at = 0;
        std::vector<std::optional<TweenIt>> steps;  // empty where a step was cancelled
        std::size_t waiting = 0;                    // steps not yet run or cancelled
        bool running = false;
    };

    static bool isOf(const Tween& tween, const DisplayItem* item);
    static bool running(const Tween& tween) { return tween.started && !tween.paused; }
    static void setValues(const Tween& tween, DisplayItem& item, double eased);
    void applyNow(const Tween& tween, DisplayItem& item) const;
    void schedule(TweenIt it, Millis delay);
    void unschedule(TweenIt it);
    void runBatch(std::size_t index);
    void freeBatch(std::size_t index);
    void step(TweenIt it);
    void start(TweenIt it, DisplayItem& item);
    void finish(TweenIt it, DisplayItem& item);
    void takeOver(DisplayItem& item, const TweenTargets& to);
    TweenIt drop(TweenIt it);
    // Takes the tween off the list, keeping its node for the next one; returns the
    // tween that followed it.
    TweenIt release(TweenIt it);

    Clock& clock_;
    std::list<Tween> tweens_;
    std::list<Tween> spare_;  // nodes of tweens that have ended, their captures let go
    std::vector<Batch> batches_;
    std::vector<std::size_t> freeBatches_;
    std::size_t newestBatch_ = kNoBatch;  // the only one that may take more steps
    // Expires with the tweener, so that a batch knows when a completion destroyed it.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace platform
