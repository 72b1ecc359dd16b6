/*
 * Keeps a tree of drawn items in which each parent holds its children in drawing order, back to
 * front, and may tie a child to one of its states. Three records are kept beside the tree: a
 * change mark on the root, a name index for parents with many children, and each item's reach, the
 * box around its contents. Code that edits the tree or a value must keep them in step:
 * markChanged() for what is drawn, indexChild() and unindexChild() for order, names and
 * membership, and forgetReach() for what moves or resizes a box.
 */
#include "platform/DisplayItem.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace platform {

namespace {
// Lets the index be searched with a string_view directly, so looking up part of a path builds no
// std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};
}  // namespace

// Each name's children with their states, in drawing order; and the children present
// in the item's state, front to back, made when asked for after any change.
struct DisplayItem::NameIndex {
    // State 0 marks a child present in every state of its parent; another number is the one state
    // it appears in.
    struct Entry {
        DisplayItem* item;
        int state;
    };
    std::unordered_map<std::string, std::vector<Entry>, NameHash, std::equal_to<>> byName;
    std::vector<DisplayItem*> presentFromFront;
    bool presentKnown = false;
};

// Needs names_, so it is only for items whose children are indexed. The list is rebuilt in place
// after a change, so iterators into it go stale on the next call.
const std::vector<DisplayItem*>& DisplayItem::presentFromFront() const {
    if (!names_->presentKnown) {
        names_->presentFromFront.clear();
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if (childIsActive(*it)) names_->presentFromFront.push_back(it->item.get());
        }
        names_->presentKnown = true;
    }
    return names_->presentFromFront;
}

DisplayItem::DisplayItem(std::string name) : name_(std::move(name)) {}

DisplayItem::~DisplayItem() = default;

ItemPtr DisplayItem::create(std::string name) {
    return std::make_shared<DisplayItem>(std::move(name));
}

// Copies the subtree with new children but shares the states_ list, which addState() copies before
// writing to it. The copy has no parent, and its change mark and reach start afresh.
ItemPtr DisplayItem::clone() const {
    ItemPtr copy = create(name_);
    copy->states_ = states_;
    copy->state_ = state_;
    copy->x_ = x_;
    copy->y_ = y_;
    copy->scaleX_ = scaleX_;
    copy->scaleY_ = scaleY_;
    copy->alpha_ = alpha_;
    copy->visible_ = visible_;
    copy->baseWidth_ = baseWidth_;
    copy->baseHeight_ = baseHeight_;
    copy->drawing_ = drawing_;
    copy->tint_ = tint_;
    copy->isText_ = isText_;
    copy->text_ = text_;
    copy->textStyle_ = textStyle_;
    copy->takesTouches_ = takesTouches_;
    copy->childrenTakeTouches_ = childrenTakeTouches_;
    copy->children_.reserve(children_.size());
    for (const Child& child : children_) {
        ItemPtr item = child.item->clone();
        item->parent_ = copy.get();
        copy->children_.push_back({std::move(item), child.state});
    }
    // The index is built anew, since the original's entries point at the original's children.
    copy->indexChildren();
    return copy;
}

DisplayItem& DisplayItem::root() {
    DisplayItem* item = this;
    while (item->parent_) item = item->parent_;
    return *item;
}

// The mark lives on the root, so one check covers the whole tree.
void DisplayItem::markChanged() {
    root().changed_ = true;
}

// Reading clears the mark, so a change is reported to one caller only.
bool DisplayItem::takeChanged() {
    DisplayItem& r = root();
    bool was = r.changed_;
    r.changed_ = false;
    return was;
}

// ---- tree ----

void DisplayItem::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const Child& c) { return c.item.get() == this; });
    // The index, the change mark and the reach are all found through parent_, so they are settled
    // before it is cleared.
    parent_->unindexChild(this);
    parent_->markChanged();
    forgetReach(parent_);
    parent_ = nullptr;
    if (it != siblings.end()) siblings.erase(it);  // may destroy *this last: nothing follows
}

void DisplayItem::addChild(ItemPtr child, int state) {
    assert(child && child.get() != this);
    ItemPtr keep = child;  // survives being detached from an old parent
    // Counts an arrival only when the item had no parent; moving straight from one parent to
    // another does not count.
    if (!keep->parent_) ++keep->arrivals_;
    keep->detachFromParent();
    keep->parent_ = this;
    children_.push_back({keep, std::max(0, state)});
    // This order matters. For the child that brings the count up to kIndexedChildren, indexChild()
    // does nothing, as there is no index yet, and indexChildren() then files all children, this
    // one included. The other way round it would be filed twice.
    indexChild(children_.back(), false);
    indexChildren();
    markChanged();
    forgetReach(this);
}

void DisplayItem::addChildAtBack(ItemPtr child) {
    assert(child && child.get() != this);
    if (!child->parent_) ++child->arrivals_;
    child->detachFromParent();
    child->parent_ = this;
    // State 0: a child added at the back is present in every state.
    children_.insert(children_.begin(), {std::move(child), 0});
    indexChild(children_.front(), true);
    indexChildren();
    markChanged();
    forgetReach(this);
}

void DisplayItem::removeChild(DisplayItem& child) {
    if (child.parent_ == this) child.detachFromParent();
}

void DisplayItem::removeFromParent() {
    ItemPtr keep = weak_from_this().lock();  // the caller may hold the last reference
    detachFromParent();
}

void DisplayItem::bringToFront() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const Child& c) { return c.item.get() == this; });
    // Slides the item to the end and closes the gap: moving B in A B C D gives A C D B. It is then
    // filed again, as its place among namesakes may have changed; the reach stays, since order
    // does not affect a box.
    std::rotate(it, it + 1, siblings.end());
    parent_->unindexChild(this);
    parent_->indexChild(siblings.back(), false);
    markChanged();
}

void DisplayItem::sendToBack() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const Child& c) { return c.item.get() == this; });
    // The mirror case: moving C in A B C D gives C A B D.
    std::rotate(siblings.begin(), it, it + 1);
    parent_->unindexChild(this);
    parent_->indexChild(siblings.front(), true);
    markChanged();
}

std::vector<DisplayItem*> DisplayItem::activeChildren() const {
    std::vector<DisplayItem*> out;
    out.reserve(children_.size());
    for (const Child& c : children_) {
        if (childIsActive(c)) out.push_back(c.item.get());
    }
    return out;
}

namespace {
// Numbered siblings ("o01", "o02", "btn03") share all but their ends: the last
// characters settle most mismatches before a full comparison is called.
bool sameName(const std::string& name, std::string_view wanted) {
    return name.size() == wanted.size() && (wanted.empty() || name.back() == wanted.back()) &&
           name == wanted;
}
}  // namespace

void DisplayItem::setName(std::string name) {
    if (parent_ == nullptr || !parent_->names_) {
        name_ = std::move(name);
        return;
    }
    // Filed again under the new name, among its namesakes in drawing order.
    parent_->unindexChild(this);
    // unindexChild() looks the item up by name_, so the name may change only after it.
    name_ = std::move(name);
    auto& entries = parent_->names_->byName[name_];
    auto place = entries.begin();
    // `place` moves past each namesake drawn before this item. With children A "x", B "y", C "x"
    // and B renamed to "x", it passes A and stops at C, so B goes between them and find() still
    // meets them in drawing order.
    for (const Child& c : parent_->children_) {
        if (c.item.get() == this) {
            entries.insert(place, {this, c.state});
            return;
        }
        if (place != entries.end() && c.item.get() == place->item) ++place;
    }
}

// Builds the index once, when the child count first reaches kIndexedChildren; until then find()
// scans the children.
void DisplayItem::indexChildren() {
    if (names_ || children_.size() < kIndexedChildren) return;
    names_ = std::make_unique<NameIndex>();
    for (const Child& c : children_) indexChild(c, false);
}

void DisplayItem::indexChild(const Child& child, bool atBack) {
    if (!names_) return;
    names_->presentKnown = false;
    auto& entries = names_->byName[child.item->name_];
    const NameIndex::Entry entry{child.item.get(), child.state};
    if (atBack) {
        entries.insert(entries.begin(), entry);
    } else {
        entries.push_back(entry);
    }
}

void DisplayItem::unindexChild(const DisplayItem* child) {
    if (!names_) return;
    names_->presentKnown = false;
    const auto found = names_->byName.find(std::string_view(child->name_));
    if (found == names_->byName.end()) return;
    std::erase_if(found->second, [child](const NameIndex::Entry& e) { return e.item == child; });
    // Emptied lists are dropped, so names that come and go do not pile up.
    if (found->second.empty()) names_->byName.erase(found);
}

// Takes one path part at a time, "exp01/explosion" being two steps, and gives null as soon as one
// fails; an empty path gives the item itself. Among namesakes the rearmost one present in the
// parent's state wins, with or without the index, so both branches must keep that order.
DisplayItem* DisplayItem::find(std::string_view path) const {
    const DisplayItem* item = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const DisplayItem* next = nullptr;
        if (item->names_) {
            const auto found = item->names_->byName.find(part);
            if (found != item->names_->byName.end()) {
                for (const NameIndex::Entry& e : found->second) {
                    if (e.state == 0 || e.state == item->state_) {
                        next = e.item;
                        break;
                    }
                }
            }
        } else {
            for (const Child& c : item->children_) {
                if (item->childIsActive(c) && sameName(c.item->name_, part)) {
                    next = c.item.get();
                    break;
                }
            }
        }
        if (!next) return nullptr;
        item = next;
    }
    return const_cast<DisplayItem*>(item);
}

// For names that must exist: a missing one throws instead of giving null.
DisplayItem& DisplayItem::get(std::string_view path) const {
    DisplayItem* item = find(path);
    if (!item)
        throw std::logic_error("no display item '" + std::string(path) + "' under '" + name_ + "'");
    return *item;
}

// ---- states ----

int DisplayItem::addState(std::string stateName, std::string drawing) {
    // Clones may share this list, so a shared one is copied first and the new state does not show
    // up in the others.
    if (!states_) {
        states_ = std::make_shared<std::vector<State>>();
    } else if (states_.use_count() > 1) {
        states_ = std::make_shared<std::vector<State>>(*states_);
    }
    states_->push_back({std::move(stateName), std::move(drawing)});
    // States count from 1 and 0 means none, so the first one added becomes current.
    if (state_ == 0) state_ = 1;
    markChanged();
    forgetReach(this);
    return stateCount();
}

const std::vector<DisplayItem::State>& DisplayItem::states() const {
    static const std::vector<State> none;
    return states_ ? *states_ : none;
}

const std::string& DisplayItem::stateName() const {
    // An item in a state has its states: read straight, as players of the board ask
    // at every step.
    if (state_ > 0) return (*states_)[state_ - 1].name;
    static const std::string none;
    return none;
}

// Gives the number counted from 1, the first among equal names. An empty name matches nothing,
// even an unnamed state.
std::optional<int> DisplayItem::stateNumber(std::string_view stateName) const {
    const std::vector<State>& all = states();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!stateName.empty() && all[i].name == stateName) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

void DisplayItem::setState(int number) {
    if (states().empty()) return;
    // With three states, 0 becomes 1 and 7 becomes 3.
    int clamped = std::clamp(number, 1, stateCount());
    if (clamped == state_) return;
    state_ = clamped;
    // Children tied to a state come and go with it, so the present list and the reach are both out
    // of date.
    if (names_) names_->presentKnown = false;
    markChanged();
    forgetReach(this);
}

bool DisplayItem::setState(std::string_view stateName) {
    auto n = stateNumber(stateName);
    if (!n) return false;
    setState(*n);
    return true;
}

// ---- look ----

namespace {
// An equal value returns false and leaves the change mark alone, which also lets the setters keep
// the cached reach.
template <class T>
bool assign(DisplayItem& item, T& field, T value) {
    if (field == value) return false;
    field = value;
    item.markChanged();
    return true;
}
}  // namespace

// A reach is in the item's own units, before its position and scale apply, so moving or scaling an
// item affects the reach of its parent and those above, not its own.
void DisplayItem::setX(double v) {
    if (assign(*this, x_, v)) forgetReach(parent_);
}
void DisplayItem::setY(double v) {
    if (assign(*this, y_, v)) forgetReach(parent_);
}
void DisplayItem::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayItem::setScaleX(double v) {
    if (assign(*this, scaleX_, v)) forgetReach(parent_);
}
void DisplayItem::setScaleY(double v) {
    if (assign(*this, scaleY_, v)) forgetReach(parent_);
}
void DisplayItem::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}
// Alpha plays no part in a reach, so a fully transparent item still counts there.
void DisplayItem::setAlpha(double v) {
    assign(*this, alpha_, v);
}
void DisplayItem::setVisible(bool v) {
    if (assign(*this, visible_, v)) forgetReach(parent_);
}

void DisplayItem::setBaseSize(double w, double h) {
    const bool wider = assign(*this, baseWidth_, w);
    // The assignment comes first in the condition: with `wider` in front, a changed width would
    // skip setting the height.
    if (assign(*this, baseHeight_, h) || wider) forgetReach(this);
}

const std::string& DisplayItem::drawing() const {
    // The current state's drawing wins; an empty one falls back to the item's own.
    if (state_ > 0 && !states()[state_ - 1].drawing.empty()) return states()[state_ - 1].drawing;
    return drawing_;
}

void DisplayItem::setDrawing(std::string drawing) {
    assign(*this, drawing_, std::move(drawing));
}

void DisplayItem::setTint(std::optional<std::uint32_t> rgb) {
    // Only the low 24 bits are kept: 0xFF112233 becomes 0x112233.
    if (rgb) *rgb &= 0xFFFFFF;
    assign(*this, tint_, rgb);
}

// ---- text ----

void DisplayItem::setText(std::string text) {
    // Even an empty string makes the item a text.
    isText_ = true;
    assign(*this, text_, std::move(text));
}

void DisplayItem::setTextStyle(const TextStyle& style) {
    isText_ = true;
    textStyle_ = style;
    // Styles are not compared, so setting the same one again still marks a change.
    markChanged();
}

// ---- geometry ----

Rect DisplayItem::stageBounds() const {
    double x = 0, y = 0, sx = 1, sy = 1;
    // Compose from the item up: each ancestor scales and then offsets what is inside it.
    for (const DisplayItem* item = this; item; item = item->parent_) {
        // An item at x 10, scale 1 and base width 30, in a parent at x 100 and scale 2, comes out
        // at 100 + 10 * 2 = 120 with width 60.
        x = item->x_ + x * item->scaleX_;
        y = item->y_ + y * item->scaleY_;
        sx *= item->scaleX_;
        sy *= item->scaleY_;
    }
    return {x, y, baseWidth_ * sx, baseHeight_ * sy};
}

void DisplayItem::forgetReach(DisplayItem* item) {
    if (!item) return;
    // The climb goes on from the item whatever its own mark: a childless item is
    // never marked known, since its parent takes its box in place.
    item->reachKnown_ = false;
    // The climb may stop at an ancestor whose reach is already unknown: either an earlier climb
    // went on from there, or the reaches above were worked out without it.
    for (item = item->parent_; item && item->reachKnown_; item = item->parent_) {
        item->reachKnown_ = false;
    }
}

// Gives the box around the item's own base size and its visible, present children, in the item's
// own units, and keeps it until forgetReach() clears the mark. `any` is false when there is
// nothing with a size; `bounded` is false when no dependable box can be given.
const DisplayItem::Reach& DisplayItem::reach() const {
    if (reachKnown_) return reach_;
    bool any = false, bounded = true;
    double left = 0, top = 0, right = 0, bottom = 0;
    auto take = [&](double x, double y, double w, double h) {
        // The first box replaces the starting zeros; merged with them, a box from 50 to 80 would
        // stretch back to 0.
        if (!any) {
            left = x, top = y, right = x + w, bottom = y + h;
            any = true;
            return;
        }
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x + w), bottom = std::max(bottom, y + h);
    };
    if (baseWidth_ > 0 && baseHeight_ > 0) take(0, 0, baseWidth_, baseHeight_);
    for (const Child& c : children_) {
        const DisplayItem& child = *c.item;
        if (!childIsActive(c) || !child.visible_) continue;
        // A zero or negative scale makes the whole reach unbounded, but only if the child has
        // something to show.
        const bool scaled = child.scaleX_ > 0 && child.scaleY_ > 0;
        // A childless child's reach is its own box: taken here, with no call.
        if (child.children_.empty()) {
            if (!(child.baseWidth_ > 0 && child.baseHeight_ > 0)) continue;
            if (!scaled) {
                bounded = false;
                break;
            }
            take(child.x_, child.y_, child.baseWidth_ * child.scaleX_,
                 child.baseHeight_ * child.scaleY_);
            continue;
        }
        // Fills the child's own cache on the way, so a later change elsewhere in the tree need not
        // measure it again.
        const Reach& inner = child.reach();
        if (!inner.any) continue;
        if (!inner.bounded || !scaled) {
            bounded = false;
            break;
        }
        // An inner box at x 3, width 5, in a child at x 10 and scale 2, becomes x 16, width 10.
        take(child.x_ + inner.box.x * child.scaleX_, child.y_ + inner.box.y * child.scaleY_,
             inner.box.w * child.scaleX_, inner.box.h * child.scaleY_);
    }
    // x - x is 0 for every finite x, and not for infinities or NaN.
    const double spread = (left - left) + (top - top) + (right - right) + (bottom - bottom);
    // An unbounded child ends the loop early, so the box may then cover only some children: check
    // `bounded` before using it.
    reach_ = {{left, top, right - left, bottom - top}, any, bounded && spread == 0};
    reachKnown_ = true;
    return reach_;
}

// Every item from this one up must be visible and present in its parent's current state. The
// topmost needs only to be visible, and neither alpha nor size is looked at.
bool DisplayItem::shownOnStage() const {
    for (const DisplayItem* item = this; item; item = item->parent_) {
        if (!item->visible_) return false;
        if (item->parent_ && std::none_of(item->parent_->children_.begin(),
                                          item->parent_->children_.end(), [&](const Child& c) {
                                              return c.item.get() == item &&
                                                     item->parent_->childIsActive(c);
                                          })) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
