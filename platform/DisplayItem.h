#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Handler.h"

namespace platform {

class DisplayItem;
using ItemPtr = std::shared_ptr<DisplayItem>;

enum class TouchKind { Down, Over };

struct TouchEvent {
    TouchKind kind;
    DisplayItem* target;         // the topmost item that takes touches under the finger
    DisplayItem* currentTarget;  // the item whose handler is running (target or an ancestor)
    double stageX, stageY;
};
using TouchHandler = Handler<const TouchEvent&>;

enum class TextAlign { Left, Center, Right };

// How a text box draws its text. Sizes are in stage units.
struct TextStyle {
    double size = 24;
    std::uint32_t color = 0xFFFFFF;
    TextAlign align = TextAlign::Center;
    bool bold = true;
    std::optional<std::uint32_t> outline;  // colour of a thin outline round the letters
};

// A point or a box in stage units.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

// One item of the display tree. Its (x, y) is its top-left corner in its parent's
// units; its scale applies to its own drawing and to its children. An item may have
// numbered states (from 1), each optionally named, each showing a drawing of its own
// and carrying children of its own; children that belong to no state are always
// there. All of an item's children share one drawing order, back to front, so a
// child added at run time can sit behind or in front of a state's children.
//
// Every change marks the tree changed, so the app redraws only when needed.
class DisplayItem : public std::enable_shared_from_this<DisplayItem> {
  public:
    explicit DisplayItem(std::string name = {});
    ~DisplayItem();
    static ItemPtr create(std::string name = {});
    DisplayItem(const DisplayItem&) = delete;
    DisplayItem& operator=(const DisplayItem&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);

    // ---- tree ----
    DisplayItem* parent() const { return parent_; }
    DisplayItem& root();
    // Adds on top of the drawing order; `state` 0 makes a child that is always there,
    // n > 0 a child of state n. A child that has a parent is moved.
    void addChild(ItemPtr child, int state = 0);
    void addChildAtBack(ItemPtr child);
    void removeChild(DisplayItem& child);  // does nothing when it is not a child
    void removeFromParent();
    // How many times the item was added to a parent while it had none. An item taken
    // out of the tree and put back is, to a finger resting on it, a new item.
    std::uint32_t arrivals() const { return arrivals_; }
    void bringToFront();  // to the top of its parent's drawing order
    void sendToBack();    // to the very back of its parent's drawing order
    bool hasChildren() const { return !children_.empty(); }  // present now or not
    // Children present now (always-there ones and those of the current state), back to front.
    std::vector<DisplayItem*> activeChildren() const;
    // Asks every child, present now or not, with the state it belongs to (0: always
    // there), back to front, and returns the first answer that is not nullptr (or
    // nullptr). No list is built, so `ask` must leave this item's children as they are.
    template <class Ask>
    DisplayItem* firstOfAllChildren(Ask&& ask) const {
        for (const Child& c : children_) {
            if (DisplayItem* answer = ask(*c.item, c.state)) return answer;
        }
        return nullptr;
    }
    // Asks each present child in turn, front to back, and returns the first answer
    // that is not nullptr (or nullptr). No list is built, so `ask` must leave this
    // item's children as they are.
    template <class Ask>
    DisplayItem* firstFromFront(Ask&& ask) const {
        if (names_) {
            // Most of a big item's children belong to states it is not in.
            for (DisplayItem* child : presentFromFront()) {
                if (DisplayItem* answer = ask(*child)) return answer;
            }
            return nullptr;
        }
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if (!childIsActive(*it)) continue;
            if (DisplayItem* answer = ask(*it->item)) return answer;
        }
        return nullptr;
    }
    // A present child by name, or by a path of names separated by '/'; nullptr if none.
    DisplayItem* find(std::string_view path) const;
    DisplayItem& get(std::string_view path) const;  // the same, but the item must exist
    ItemPtr shared() { return shared_from_this(); }
    // A deep copy of the item and its children, states and looks included, with no
    // parent and no touch handlers.
    ItemPtr clone() const;

    // ---- states ----
    int addState(std::string stateName = {}, std::string drawing = {});  // returns its number
    int stateCount() const { return static_cast<int>(states().size()); }
    int state() const { return state_; }  // 0 when the item has no states
    const std::string& stateName() const;
    std::optional<int> stateNumber(std::string_view stateName) const;
    void setState(int number);                  // clamped to the states there are
    bool setState(std::string_view stateName);  // false (and nothing changes) if there is none

    // ---- look ----
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setAlpha(double v);
    void setVisible(bool v);

    // The size of the item's own box at scale 1, and at its present scale.
    double baseWidth() const { return baseWidth_; }
    double baseHeight() const { return baseHeight_; }
    void setBaseSize(double w, double h);
    double width() const { return baseWidth_ * scaleX_; }
    double height() const { return baseHeight_ * scaleY_; }

    // The drawing shown: the current state's, else the item's own.
    const std::string& drawing() const;
    void setDrawing(std::string drawing);

    std::optional<std::uint32_t> tint() const { return tint_; }
    void setTint(std::optional<std::uint32_t> rgb);  // every drawn pixel takes this colour

    // ---- text box ----
    bool isText() const { return isText_; }
    const std::string& text() const { return text_; }
    void setText(std::string text);  // makes the item a text box
    const TextStyle& textStyle() const { return textStyle_; }
    void setTextStyle(const TextStyle& style);

    // ---- touches ----
    bool takesTouches() const { return takesTouches_; }
    bool childrenTakeTouches() const { return childrenTakeTouches_; }
    void setTakesTouches(bool v) { takesTouches_ = v; }
    void setChildrenTakeTouches(bool v) { childrenTakeTouches_ = v; }
    Signal<const TouchEvent&>& touches(TouchKind kind) {
        return kind == TouchKind::Down ? touchDown_ : touchOver_;
    }
    void attach(TouchKind kind, TouchHandler handler) { touches(kind).attach(std::move(handler)); }
    void detach(TouchKind kind, const TouchHandler& handler) { touches(kind).detach(handler); }
    bool isAttached(TouchKind kind, const TouchHandler& handler) {
        return touches(kind).contains(handler);
    }

    // ---- geometry in stage units ----
    // The item's box on the stage (its own drawing or text box; empty for a bare container).
    Rect stageBounds() const;
    // Whether the item and all its ancestors are visible, and the product of their alphas.
    bool shownOnStage() const;
    // What a touch could land on within the item: the box, in the item's own units,
    // around its own box and those of all its shown descendants. `any` is false when
    // there is no box at all, `bounded` false when some scale is not positive or some
    // value not finite, so that no box can be told. Kept until something it depends
    // on changes: hit testing passes over the subtrees a finger misses by it.
    struct Reach {
        Rect box;
        bool any = false;
        bool bounded = true;
    };
    const Reach& reach() const;

    // Set by every change to this tree; the renderer takes it.
    bool takeChanged();
    void markChanged();

  private:
    friend class Tweener;  // keeps tweens_

    struct State {
        std::string name;
        std::string drawing;
    };
    struct Child {
        ItemPtr item;
        int state;  // 0: always there
    };
    bool childIsActive(const Child& c) const { return c.state == 0 || c.state == state_; }
    // Forgets the reach of `item` and of its ancestors. A parent with children is
    // only ever unknown under unknown ancestors (or one it is hidden from), so the
    // climb stops at the first ancestor that is already unknown.
    static void forgetReach(DisplayItem* item);
    const std::vector<State>& states() const;
    void detachFromParent();

    // An item with many children (the root holds every screen's) finds them by name
    // through an index, the same-named ones in their drawing order, kept up to date
    // by every change to its children once it has been made.
    struct NameIndex;
    static constexpr std::size_t kIndexedChildren = 48;
    void indexChildren();
    void indexChild(const Child& child, bool atBack);
    void unindexChild(const DisplayItem* child);
    const std::vector<DisplayItem*>& presentFromFront() const;
    std::unique_ptr<NameIndex> names_;

    // What a touch reads of every item it passes over, side by side at the front:
    // finding the item under a finger visits most of the tree.
    DisplayItem* parent_ = nullptr;
    std::vector<Child> children_;
    int state_ = 0;
    bool visible_ = true;
    bool takesTouches_ = true;
    bool childrenTakeTouches_ = true;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
    double baseWidth_ = 0, baseHeight_ = 0;

    std::string name_;
    // Shared by an item and its copies until one of them adds a state: the board
    // makes thousands of copies of an item with a dozen states.
    std::shared_ptr<std::vector<State>> states_;
    double alpha_ = 1;
    std::string drawing_;
    std::optional<std::uint32_t> tint_;

    bool isText_ = false;
    std::string text_;
    TextStyle textStyle_;

    Signal<const TouchEvent&> touchDown_, touchOver_;

    // How many tweens animate the item, kept by the tweener: an item with none is
    // passed over without a look through all the tweens there are.
    mutable int tweens_ = 0;
    std::uint32_t arrivals_ = 0;

    bool changed_ = true;  // meaningful on a root only
    mutable bool reachKnown_ = false;
    mutable Reach reach_;
};

}  // namespace platform
