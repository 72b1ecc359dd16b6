#include "platform/TouchInput.h"

#include <algorithm>

namespace platform {

namespace {

// The topmost item under the point within `item`. Items that take no touches let
// the touch through to what lies behind them; an item whose children take no
// touches answers for them itself.
DisplayItem* hit(DisplayItem& item, double x, double y) {
    if (!item.visible()) return nullptr;
    if (DisplayItem* found =
            item.firstFromFront([&](DisplayItem& child) { return hit(child, x, y); })) {
        if (item.childrenTakeTouches()) return found;
        return item.takesTouches() ? &item : nullptr;
    }
    if (item.takesTouches() && item.baseWidth() > 0 && item.baseHeight() > 0 &&
        item.stageBounds().contains(x, y)) {
        return &item;
    }
    return nullptr;
}

}  // namespace

DisplayItem* TouchInput::itemAt(double stageX, double stageY) const {
    return hit(root_, stageX, stageY);
}

std::vector<ItemPtr> TouchInput::chainOf(DisplayItem* target) const {
    std::vector<ItemPtr> chain;
    for (DisplayItem* item = target; item; item = item->parent()) chain.push_back(item->shared());
    return chain;
}

void TouchInput::deliver(TouchKind kind, const std::vector<ItemPtr>& chain, std::size_t count,
                         double x, double y) {
    if (chain.empty()) return;
    TouchEvent event{kind, chain.front().get(), nullptr, x, y};
    for (std::size_t i = 0; i < count && i < chain.size(); ++i) {
        event.currentTarget = chain[i].get();
        chain[i]->touches(kind).emit(event);
    }
}

void TouchInput::press(double stageX, double stageY) {
    pressed_ = true;
    over_.clear();
    DisplayItem* target = itemAt(stageX, stageY);
    if (!target) return;
    auto chain = chainOf(target);
    over_.assign(chain.begin(), chain.end());
    // The finger comes over the item as it lands, then presses it.
    deliver(TouchKind::Over, chain, chain.size(), stageX, stageY);
    deliver(TouchKind::Down, chain, chain.size(), stageX, stageY);
}

void TouchInput::move(double stageX, double stageY) {
    if (!pressed_) return;
    DisplayItem* target = itemAt(stageX, stageY);
    DisplayItem* previous = over_.empty() ? nullptr : over_.front().lock().get();
    if (target == previous) return;
    std::vector<ItemPtr> chain = target ? chainOf(target) : std::vector<ItemPtr>{};
    // Only the items newly entered: those up to the first one the finger was already over.
    std::size_t entered = 0;
    while (entered < chain.size() &&
           std::none_of(over_.begin(), over_.end(), [&](const std::weak_ptr<DisplayItem>& w) {
               return w.lock() == chain[entered];
           })) {
        ++entered;
    }
    over_.assign(chain.begin(), chain.end());
    deliver(TouchKind::Over, chain, entered, stageX, stageY);
}

void TouchInput::release() {
    pressed_ = false;
    over_.clear();
}

}  // namespace platform
