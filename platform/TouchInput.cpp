#include "platform/TouchInput.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Where an item's own units fall on the stage: stage = (x, y) + scale * local.
struct Placement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1;

    Placement of(const DisplayItem& child) const {
        return {x + child.x() * scaleX, y + child.y() * scaleY, scaleX * child.scaleX(),
                scaleY * child.scaleY()};
    }
};

// Whether the point lies in the item's own box, where `placed` puts the item.
bool inOwnBox(const DisplayItem& item, const Placement& placed, double x, double y) {
    return item.takesTouches() && item.baseWidth() > 0 && item.baseHeight() > 0 &&
           Rect{placed.x, placed.y, item.baseWidth() * placed.scaleX,
                item.baseHeight() * placed.scaleY}
               .contains(x, y);
}

// Whether no touch at the point could land within the item, which `placed` puts on
// the stage: the point lies off its reach, by more than the rounding of the two
// ways of placing a box could tell apart.
bool outOfReach(const DisplayItem& item, const Placement& placed, double x, double y) {
    const DisplayItem::Reach& reach = item.reach();
    if (!reach.any) return true;
    if (!reach.bounded || !(placed.scaleX > 0) || !(placed.scaleY > 0)) return false;
    const double left = placed.x + reach.box.x * placed.scaleX;
    const double top = placed.y + reach.box.y * placed.scaleY;
    const double width = reach.box.w * placed.scaleX, height = reach.box.h * placed.scaleY;
    const double marginX = 1e-9 * (1 + std::abs(left) + width);
    const double marginY = 1e-9 * (1 + std::abs(top) + height);
    return x < left - marginX || x > left + width + marginX || y < top - marginY ||
           y > top + height + marginY;
}

// The topmost item under the point within a visible `item`, which `placed` puts on
// the stage. Items that take no touches let the touch through to what lies behind
// them; an item whose children take no touches answers for them itself. Placements
// are carried down the walk, so that no item climbs back to the root for its box;
// hidden children are passed over, childless ones tested in place, with no call, and
// those whose reach the point is off are not entered.
DisplayItem* hit(DisplayItem& item, const Placement& placed, double x, double y) {
    if (DisplayItem* found = item.firstFromFront([&](DisplayItem& child) -> DisplayItem* {
            if (!child.visible()) return nullptr;
            const Placement inner = placed.of(child);
            if (!child.hasChildren()) return inOwnBox(child, inner, x, y) ? &child : nullptr;
            // Only pieces that answer for their insides (cards, stands, board items)
            // are judged by their reach: what moves within them seldom does, while
            // a layer of moving pieces would need its reach told at every touch.
            if (!child.childrenTakeTouches() && outOfReach(child, inner, x, y)) return nullptr;
            return hit(child, inner, x, y);
        })) {
        if (item.childrenTakeTouches()) return found;
        return item.takesTouches() ? &item : nullptr;
    }
    return inOwnBox(item, placed, x, y) ? &item : nullptr;
}

}  // namespace

DisplayItem* TouchInput::itemAt(double stageX, double stageY) const {
    return root_.visible() ? hit(root_, Placement{}.of(root_), stageX, stageY) : nullptr;
}

std::vector<ItemPtr> TouchInput::chainOf(DisplayItem* target) const {
    std::vector<ItemPtr> chain;
    for (DisplayItem* item = target; item; item = item->parent()) chain.push_back(item->shared());
    return chain;
}

void TouchInput::remember(const std::vector<ItemPtr>& chain) {
    over_.clear();
    for (const ItemPtr& item : chain) over_.push_back({item, item->arrivals()});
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
    remember(chain);
    // The finger comes over the item as it lands, then presses it.
    deliver(TouchKind::Over, chain, chain.size(), stageX, stageY);
    deliver(TouchKind::Down, chain, chain.size(), stageX, stageY);
}

void TouchInput::move(double stageX, double stageY) {
    if (!pressed_) return;
    DisplayItem* target = itemAt(stageX, stageY);
    DisplayItem* previous = over_.empty() ? nullptr : over_.front().item.lock().get();
    if (target == previous && (!target || target->arrivals() == over_.front().arrivals)) return;
    std::vector<ItemPtr> chain = target ? chainOf(target) : std::vector<ItemPtr>{};
    // Only the items newly entered: those up to the first one the finger was already over.
    std::size_t entered = 0;
    while (entered < chain.size() && std::none_of(over_.begin(), over_.end(), [&](const Over& o) {
               return o.is(chain[entered]);
           })) {
        ++entered;
    }
    remember(chain);
    deliver(TouchKind::Over, chain, entered, stageX, stageY);
}

void TouchInput::release() {
    pressed_ = false;
    over_.clear();
}

}  // namespace platform
