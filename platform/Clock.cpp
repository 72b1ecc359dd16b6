#include "platform/Clock.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// The heap's order: the event due later, or due at the same time and scheduled
// later, sinks below the other.
bool later(const auto& a, const auto& b) {
    return a.at != b.at ? a.at > b.at : a.id > b.id;
}

}  // namespace

Clock::EventId Clock::callLater(Millis delay, std::function<void()> fn) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        if (slots_.size() > kSlotMask) throw std::length_error("too many events on the clock");
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    const EventId id = (nextSeq_++ << kSlotBits) | slot;
    slots_[slot] = {std::move(fn), id};
    queue_.push_back({now_ + std::max<Millis>(delay, 0), id});
    std::push_heap(queue_.begin(), queue_.end(), later<Due, Due>);
    return id;
}

void Clock::cancel(EventId id) {
    if (!isPending(id)) return;
    // Destroyed at the end, when the clock is consistent again: the callback's
    // captures may themselves schedule or cancel events as they go.
    std::function<void()> fn = release(static_cast<std::uint32_t>(id & kSlotMask));
    dropCancelledFront();
    if (queue_.size() > 2 * pendingCount() + 64) compact();
}

bool Clock::isPending(EventId id) const {
    const std::size_t slot = id & kSlotMask;
    return id != 0 && slot < slots_.size() && slots_[slot].id == id;
}

void Clock::advance(Millis ms) {
    const Millis target = now_ + std::max<Millis>(ms, 0);
    while (!queue_.empty() && queue_.front().at <= target) {
        const Due due = queue_.front();
        std::pop_heap(queue_.begin(), queue_.end(), later<Due, Due>);
        queue_.pop_back();
        // Taken off the queue before it runs, so it may cancel or reschedule freely.
        std::function<void()> fn = release(static_cast<std::uint32_t>(due.id & kSlotMask));
        dropCancelledFront();
        now_ = due.at;
        fn();
    }
    // An event that advanced the clock itself may already have moved past target.
    now_ = std::max(now_, target);
}

std::optional<Millis> Clock::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front().at;
}

std::function<void()> Clock::release(std::uint32_t slot) {
    Slot& s = slots_[slot];
    std::function<void()> fn = std::exchange(s.fn, nullptr);
    s.id = 0;
    freeSlots_.push_back(slot);
    return fn;
}

void Clock::dropCancelledFront() {
    while (!queue_.empty() && !isPending(queue_.front().id)) {
        std::pop_heap(queue_.begin(), queue_.end(), later<Due, Due>);
        queue_.pop_back();
    }
}

// Cancelled events deep in the heap would otherwise pile up behind a timer that is
// restarted over and over.
void Clock::compact() {
    std::erase_if(queue_, [this](const Due& due) { return !isPending(due.id); });
    std::make_heap(queue_.begin(), queue_.end(), later<Due, Due>);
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
