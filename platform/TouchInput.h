#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/DisplayItem.h"

namespace platform {

// Turns one finger (or a held mouse button) on the stage into touch events on the
// display tree. A press delivers touch-over and then touch-down to the topmost
// visible item that takes touches under the finger; sliding while pressed delivers
// touch-over each time the finger comes onto another item. Both bubble from that
// item up to the root; touch-over reaches only the items the finger has just
// entered, not ancestors it was already over.
class TouchInput {
  public:
    explicit TouchInput(DisplayItem& root) : root_(root) {}

    void press(double stageX, double stageY);
    void move(double stageX, double stageY);  // ignored while not pressed
    void release();
    bool pressed() const { return pressed_; }

    // The item that a touch at this point would go to, or nullptr.
    DisplayItem* itemAt(double stageX, double stageY) const;

  private:
    // An item the finger is over, as it was then: one that has left the tree and come
    // back since (the board lays out its items again) is another item to the finger.
    struct Over {
        std::weak_ptr<DisplayItem> item;
        std::uint32_t arrivals = 0;
        bool is(const ItemPtr& other) const {
            return item.lock() == other && other->arrivals() == arrivals;
        }
    };

    std::vector<ItemPtr> chainOf(DisplayItem* target) const;
    void remember(const std::vector<ItemPtr>& chain);
    void deliver(TouchKind kind, const std::vector<ItemPtr>& chain, std::size_t count, double x,
                 double y);

    DisplayItem& root_;
    bool pressed_ = false;
    std::vector<Over> over_;  // the items the finger is over, target first
};

}  // namespace platform
