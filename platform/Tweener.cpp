#include "platform/Tweener.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Property {
    std::optional<double> TweenTargets::*target;
    double (DisplayItem::*get)() const;
    void (DisplayItem::*set)(double);
};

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

Millis toMillis(double seconds) {
    return seconds > 0 ? std::llround(seconds * 1000) : 0;
}

}  // namespace

Tweener::Tweener(Clock& clock) : clock_(clock) {}

Tweener::~Tweener() {
    for (const Tween& tween : tweens_) clock_.cancel(tween.event);
}

void Tweener::add(const ItemPtr& item, TweenSpec spec) {
    if (!item) return;
    takeOver(*item, spec.to);
    auto it = tweens_.insert(tweens_.end(), Tween{item,
                                                  item.get(),
                                                  spec.to,
                                                  {},
                                                  spec.ease,
                                                  std::move(spec.onComplete),
                                                  toMillis(spec.time)});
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
    for (Tween& tween : tweens_) {
        if (tween.paused || std::find(items.begin(), items.end(), tween.key) == items.end()) {
            continue;
        }
        auto item = tween.item.lock();
        if (!item) continue;
        applyNow(tween, *item);  // the item rests where the tween had taken it
        clock_.cancel(tween.event);
        tween.left = tween.due - clock_.now();
        tween.paused = true;
    }
}

void Tweener::resumeAll() {
    for (auto it = tweens_.begin(); it != tweens_.end(); ++it) {
        if (!it->paused) continue;
        it->paused = false;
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
    it->event = clock_.callLater(delay, [this, it] { step(it); });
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
    schedule(it, it->duration);
}

void Tweener::finish(TweenIt it, DisplayItem& item) {
    setValues(*it, item, 1.0);
    auto onComplete = std::move(it->onComplete);
    tweens_.erase(it);
    // Last, as it may add or remove tweens, or destroy this tweener.
    if (onComplete) onComplete();
}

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
    clock_.cancel(it->event);
    return tweens_.erase(it);
}

}  // namespace platform
