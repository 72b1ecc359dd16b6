#include "platform/DisplayItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(DisplayItemCopy, StatesAddedLaterBelongToOneCopyOnly) {
    const ItemPtr original = DisplayItem::create("piece");
    original->addState("tomato", "tomato.svg");
    original->addState("cheese", "cheese.svg");
    original->setState("cheese");
    const ItemPtr copy = original->clone();
    EXPECT_EQ(copy->stateName(), "cheese");
    EXPECT_EQ(copy->drawing(), "cheese.svg");

    copy->addState("olive", "olive.svg");
    original->addState("ham", "ham.svg");
    EXPECT_EQ(copy->stateCount(), 3);
    EXPECT_EQ(original->stateCount(), 3);
    EXPECT_EQ(copy->stateNumber("olive"), 3);
    EXPECT_EQ(copy->stateNumber("ham"), std::nullopt);
    EXPECT_EQ(original->stateNumber("ham"), 3);
    EXPECT_EQ(original->stateNumber("olive"), std::nullopt);

    // A copy of a copy has the states its source had when it was made.
    const ItemPtr second = copy->clone();
    copy->setState(3);
    EXPECT_EQ(second->stateName(), "cheese");
    EXPECT_EQ(second->stateCount(), 3);
    EXPECT_TRUE(second->setState("olive"));
    EXPECT_EQ(second->drawing(), "olive.svg");
}

// An item with many children finds them by name through an index: after any run of
// changes (children added at either end, removed, moved, renamed, the parent's state
// changed, the parent copied) it finds what a search through its present children in
// drawing order finds, and it visits its present children front to back.
TEST(DisplayItemTest, FindsByNameAmongManyChildrenThroughAnyChanges) {
    const std::vector<std::string> names = {"a", "b", "btn01", "btn02", "x"};
    std::mt19937 draw(11);
    const auto pick = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    const auto expected = [](const DisplayItem& parent, const std::string& name) {
        for (DisplayItem* child : parent.activeChildren()) {
            if (child->name() == name) return child;
        }
        return static_cast<DisplayItem*>(nullptr);
    };
    auto parent = DisplayItem::create("parent");
    for (int s = 0; s < 3; ++s) parent->addState();
    std::vector<ItemPtr> children;
    for (int step = 0; step < 3000; ++step) {
        const int what = children.size() < 10 ? 0 : pick(7);
        if (what <= 1) {
            children.push_back(DisplayItem::create(names[pick(5)]));
            if (what == 0) {
                parent->addChild(children.back(), pick(4));
            } else {
                parent->addChildAtBack(children.back());
            }
        } else {
            const std::size_t i = static_cast<std::size_t>(pick(static_cast<int>(children.size())));
            ItemPtr child = children[i];
            if (what == 2) {
                child->removeFromParent();
                children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (what == 3) {
                child->bringToFront();
            } else if (what == 4) {
                child->sendToBack();
            } else if (what == 5) {
                child->setName(names[pick(5)]);
            } else {
                parent->setState(1 + pick(3));
            }
        }
        for (const std::string& name : names) {
            ASSERT_EQ(parent->find(name), expected(*parent, name))
                << "step " << step << " " << name;
        }
        std::vector<DisplayItem*> fromFront;
        parent->firstFromFront([&](DisplayItem& child) -> DisplayItem* {
            fromFront.push_back(&child);
            return nullptr;
        });
        std::vector<DisplayItem*> present = parent->activeChildren();
        std::reverse(present.begin(), present.end());
        ASSERT_EQ(fromFront, present) << "step " << step;
    }
    ASSERT_GT(children.size(), 48u);  // the index was in use
    const ItemPtr copy = parent->clone();
    for (const std::string& name : names) {
        const DisplayItem* found = copy->find(name);
        const DisplayItem* original = parent->find(name);
        ASSERT_EQ(found == nullptr, original == nullptr) << name;
        if (found) {
            EXPECT_EQ(found->parent(), copy.get());
        }
    }
}

}  // namespace
}  // namespace platform
