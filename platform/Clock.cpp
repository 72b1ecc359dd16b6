#include "platform/Clock.h"

#include <algorithm>

namespace platform {

Clock::EventId Clock::callLater(Millis delay, std::function<void()> fn) {
    const EventId id = nextSeq_++;
    const Key key{now_ + std::max<Millis>(delay, 0), id};
    queue_.emplace(key, std::move(fn));
    index_.emplace(id, key);
    return id;
}

void Clock::cancel(EventId id) {
    auto it = index_.find(id);
    if (it == index_.end()) return;
    queue_.erase(it->second);
    index_.erase(it);
}

bool Clock::isPending(EventId id) const {
    return index_.contains(id);
}

void Clock::advance(Millis ms) {
    const Millis target = now_ + std::max<Millis>(ms, 0);
    while (!queue_.empty() && queue_.begin()->first.first <= target) {
        // Taken off the queue before it runs, so it may cancel or reschedule freely.
        auto event = queue_.extract(queue_.begin());
        index_.erase(event.key().second);
        now_ = event.key().first;
        event.mapped()();
    }
    // An event that advanced the clock itself may already have moved past target.
    now_ = std::max(now_, target);
}

std::optional<Millis> Clock::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.first;
}

// An interval below 1 ms would tick forever within a single advance.
Timer::Timer(Clock& clock, Millis interval)
    : clock_(clock), interval_(std::max<Millis>(interval, 1)) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (!running()) schedule();
}

void Timer::stop() {
    if (event_) clock_.cancel(*event_);
    event_.reset();
}

void Timer::schedule() {
    event_ = clock_.callLater(interval_, [this] {
        // The next tick is queued first, so a handler that stops the timer cancels
        // it; nothing touches the timer after the emit, which may destroy it.
        schedule();
        ticked.emit();
    });
}

}  // namespace platform
