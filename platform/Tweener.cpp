/*
 * Moves item properties over clock time, each tween passing through a start step and an end step
 * that the clock runs. Adding a tween takes its properties from older ones, then starts it at once
 * or schedules the start. Starting records the present values and schedules the end, which sets
 * the final values, recycles the list node and calls the completion. In-between values are set
 * only on sampling, pausing or takeover. Splicing nodes between the live and spare lists keeps
 * iterators valid, so batches can hold them.
 */
#include "platform/Tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

struct Property {
    std::optional<double> TweenTargets::*target;
    double (DisplayItem::*get)() const;
    void (DisplayItem::*set)(double);
};

// Every loop over properties goes through this table, so a target without a row here would be
// neither read, moved nor taken over.
constexpr Property kProperties[] = {
    {&TweenTargets::alpha, &DisplayItem::alpha, &DisplayItem::setAlpha},
    {&TweenTargets::x, &DisplayItem::x, &DisplayItem::setX},
    {&TweenTargets::y, &DisplayItem::y, &DisplayItem::setY},
    {&TweenTargets::scaleX, &DisplayItem::scaleX, &DisplayItem::setScaleX},
    {&TweenTargets::scaleY, &DisplayItem::scaleY, &DisplayItem::setScaleY},
};

bool hasTargets(const TweenTargets& t) {
    return std::any_of(std::begin(kProperties), std::end(kProperties),
                       [&](const Property& p) { return (t.*p.target).has_value(); });
}

bool sharesTargets(const TweenTargets& a, const TweenTargets& b) {
    return std::any_of(std::begin(kProperties), std::end(kProperties), [&](const Property& p) {
        return (a.*p.target).has_value() && (b.*p.target).has_value();
    });
}

// Rounds to the nearest millisecond: 0.25 gives 250, 0.0004 gives 0, and so does anything
// negative.
Millis toMillis(double seconds) {
    return seconds > 0 ? std::llround(seconds * 1000) : 0;
}

}  // namespace

Tweener::Tweener(Clock& clock) : clock_(clock) {}

Tweener::~Tweener() {
    for (const Batch& batch : batches_) clock_.cancel(batch.event);
}

void Tweener::add(const ItemPtr& item, TweenSpec spec) {
    if (!item) return;
    // Must come before the new tween joins the list, or the tween would be stripped of its own
    // targets.
    takeOver(*item, spec.to);
    // Nodes of finished tweens are used again: a day starts and ends thousands.
    if (spare_.empty()) spare_.emplace_back();
    auto it = spare_.begin();
    tweens_.splice(tweens_.end(), spare_, it);
    *it = Tween{
        item, item.get(), spec.to, {}, spec.ease, std::move(spec.onComplete), toMillis(spec.time)};
    const Millis delay = toMillis(spec.delay);
    if (delay > 0) {
        schedule(it, delay);
    } else {
        start(it, *item);
    }
}

void Tweener::remove(const DisplayItem& item) {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        it = isOf(*it, &item) ? drop(it) : std::next(it);
    }
}

void Tweener::pause(const std::vector<DisplayItem*>& items) {
    for (auto it = tweens_.begin(); it != tweens_.end(); ++it) {
        if (it->paused || std::find(items.begin(), items.end(), it->key) == items.end()) continue;
        auto item = it->item.lock();
        if (!item) continue;
        // Must precede setting the paused flag, since applyNow skips paused tweens.
        applyNow(*it, *item);  // the item rests where the tween had taken it
        unschedule(it);
        it->left = it->due - clock_.now();
        it->paused = true;
    }
}

void Tweener::resumeAll() {
    for (auto it = tweens_.begin(); it != tweens_.end(); ++it) {
        if (!it->paused) continue;
        it->paused = false;
        // Shifts the start so that progress continues unbroken: a 1000 ms tween paused after 400
        // has 600 left, and resumed at 5000 it counts as started at 4600.
        if (it->started) it->startedAt = clock_.now() + it->left - it->duration;
        schedule(it, it->left);
    }
}

bool Tweener::isTweening(const DisplayItem& item) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& tween) { return isOf(tween, &item); });
}

void Tweener::sample() {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        auto item = it->item.lock();
        if (!item) {
            it = drop(it);
            continue;
        }
        applyNow(*it, *item);
        ++it;
    }
}

bool Tweener::animating() const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [](const Tween& tween) { return running(tween) && !tween.item.expired(); });
}

bool Tweener::isOf(const Tween& tween, const DisplayItem* item) {
    // The address alone might be that of a new item built where a destroyed one was.
    return tween.key == item && !tween.item.expired();
}

void Tweener::setValues(const Tween& tween, DisplayItem& item, double eased) {
    for (const Property& p : kProperties) {
        const auto& to = tween.to.*p.target;
        // lerp gives exactly the end value at 1
        if (to) (item.*p.set)(std::lerp(*(tween.from.*p.target), *to, eased));
    }
}

void Tweener::applyNow(const Tween& tween, DisplayItem& item) const {
    if (!running(tween)) return;
    const Millis elapsed = clock_.now() - tween.startedAt;
    const double progress = tween.duration > 0
                                ? static_cast<double>(elapsed) / static_cast<double>(tween.duration)
                                : 1.0;
    setValues(tween, item, ease(tween.ease, progress));
}

void Tweener::schedule(TweenIt it, Millis delay) {
    it->due = clock_.now() + delay;
    const Millis at = clock_.now() + std::max<Millis>(delay, 0);
    // A step joins the newest batch only if it falls on the same millisecond and no later clock
    // event has been made; otherwise sharing would run it ahead of that event. At time 1000, two
    // delays of 200 in a row share the batch for 1200, while a delay of 300 opens another.
    if (newestBatch_ == kNoBatch || batches_[newestBatch_].at != at ||
        !clock_.isNewest(batches_[newestBatch_].event)) {
        std::size_t index = batches_.size();
        if (freeBatches_.empty()) {
            batches_.emplace_back();
        } else {
            index = freeBatches_.back();
            freeBatches_.pop_back();
        }
        batches_[index].at = at;
        batches_[index].event = clock_.callLater(delay, [this, index] { runBatch(index); });
        newestBatch_ = index;
    }
    Batch& batch = batches_[newestBatch_];
    it->batch = newestBatch_;
    it->place = batch.steps.size();
    batch.steps.push_back(it);
    ++batch.waiting;
}

void Tweener::unschedule(TweenIt it) {
    if (it->batch == kNoBatch) return;
    const std::size_t index = std::exchange(it->batch, kNoBatch);
    Batch& batch = batches_[index];
    // The slot is emptied, not erased, because the other steps' places index into this vector. A
    // batch with nothing left waiting gives up its clock event, except while running, when
    // runBatch frees it.
    batch.steps[it->place].reset();
    if (--batch.waiting > 0 || batch.running) return;
    clock_.cancel(batch.event);
    freeBatch(index);
}

void Tweener::runBatch(std::size_t index) {
    const std::weak_ptr<const bool> alive = alive_;
    batches_[index].running = true;
    // A step may schedule and cancel others, which moves batches_ and changes this
    // batch (though it can no longer grow), or destroy the tweener.
    for (std::size_t i = 0; i < batches_[index].steps.size(); ++i) {
        Batch& batch = batches_[index];
        // The step is detached from its batch before it runs, so dropping or rescheduling its
        // tween cannot touch this slot or count it twice.
        const std::optional<TweenIt> it = std::exchange(batch.steps[i], std::nullopt);
        if (!it) continue;
        --batch.waiting;
        (*it)->batch = kNoBatch;
        step(*it);
        if (alive.expired()) return;
    }
    freeBatch(index);
}

void Tweener::freeBatch(std::size_t index) {
    Batch& batch = batches_[index];
    batch.steps.clear();
    batch.waiting = 0;
    batch.running = false;
    batch.event = 0;
    freeBatches_.push_back(index);
    // Without this, a later step could join a freed batch whose index may already be reused.
    if (newestBatch_ == index) newestBatch_ = kNoBatch;
}

void Tweener::step(TweenIt it) {
    auto item = it->item.lock();
    if (!item) {
        drop(it);
    } else if (it->started) {
        finish(it, *item);
    } else {
        start(it, *item);
    }
}

void Tweener::start(TweenIt it, DisplayItem& item) {
    for (const Property& p : kProperties) {
        if (it->to.*p.target) it->from.*p.target = (item.*p.get)();
    }
    it->started = true;
    it->startedAt = clock_.now();
    // Even a tween of zero length ends through a scheduled step, not from here.
    schedule(it, it->duration);
}

void Tweener::finish(TweenIt it, DisplayItem& item) {
    setValues(*it, item, 1.0);
    // Taken out first because release clears the node, which a tween added by the completion may
    // then reuse.
    auto onComplete = std::move(it->onComplete);
    release(it);
    // Last, as it may add or remove tweens, or destroy this tweener.
    if (onComplete) onComplete();
}

// Strips shared properties from older tweens of the item. If an old tween moves x and y and the
// new one x, the old one keeps y, its timing and its completion; if it had only x, it is dropped.
void Tweener::takeOver(DisplayItem& item, const TweenTargets& to) {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        if (!isOf(*it, &item) || !sharesTargets(it->to, to)) {
            ++it;
            continue;
        }
        applyNow(*it, item);  // the new tween starts from where the old one had got to
        for (const Property& p : kProperties) {
            if (to.*p.target) (it->to.*p.target).reset();
        }
        it = hasTargets(it->to) ? std::next(it) : drop(it);
    }
}

Tweener::TweenIt Tweener::drop(TweenIt it) {
    unschedule(it);
    return release(it);
}

// The tween must have no step in a batch by now, or that step would later act on whichever tween
// reuses the node. The successor is read before the splice, after which the node's neighbours are
// those of the spare list.
Tweener::TweenIt Tweener::release(TweenIt it) {
    const TweenIt next = std::next(it);
    it->item.reset();
    it->onComplete = nullptr;
    spare_.splice(spare_.end(), tweens_, it);
    return next;
}

}  // namespace platform
