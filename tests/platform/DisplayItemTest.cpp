#include "platform/DisplayItem.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
