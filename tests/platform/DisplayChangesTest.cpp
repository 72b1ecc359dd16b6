/*
 * Checks when a tree of display items reports that it has changed, through takeChanged() on its
 * root, which answers and clears the mark in one call. Two tables pair a label with a function
 * that acts on a Stage: one holds changes that must set the mark, the other calls that must leave
 * it alone. A last test follows an item that joins the stage and leaves it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/DisplayItem.h"

namespace platform {
namespace {

// A stage three deep, with a second child to reorder against; its changes taken.
struct Stage {
    ItemPtr root = DisplayItem::create("stage");
    ItemPtr panel = DisplayItem::create("panel");
    ItemPtr item = DisplayItem::create("item");
    ItemPtr sibling = DisplayItem::create("sibling");
    ItemPtr spare = DisplayItem::create("spare");
    // Building the tree is itself a run of changes, so the constructor ends by taking them;
    // otherwise a fresh stage would already report a change. The order of adding matters too: item
    // goes in before sibling and so lies behind it, which means that bringing item to the front
    // and sending sibling to the back both alter the drawing order.
    Stage() {
        root->addChild(panel);
        panel->addChild(item);
        panel->addChild(sibling);
        item->addState("off", "off.svg");
        item->addState("on", "on.svg");
        // spare belongs to state 2, "on", while item stands in state 1, "off", so moving spare
        // later shows that children of a state not in use count as well.
        item->addChild(spare, 2);
        item->setText("one");
        root->takeChanged();
    }
};

using Change = std::pair<const char*, std::function<void(Stage&)>>;

// Every kind of change anywhere in the tree marks the stage for one frame.
TEST(DisplayChanges, EveryKindOfChangeMarksTheStageOnce) {
    const std::vector<Change> changes = {
        {"x", [](Stage& s) { s.item->setX(3); }},
        {"y", [](Stage& s) { s.item->setY(3); }},
        {"position", [](Stage& s) { s.item->setPosition(1, 2); }},
        {"scale", [](Stage& s) { s.item->setScale(2); }},
        {"scale across", [](Stage& s) { s.item->setScaleX(0.5); }},
        {"scale down", [](Stage& s) { s.item->setScaleY(0.5); }},
        {"alpha", [](Stage& s) { s.item->setAlpha(0.4); }},
        {"hidden", [](Stage& s) { s.item->setVisible(false); }},
        {"tint", [](Stage& s) { s.item->setTint(0x123456); }},
        {"tint of a parent", [](Stage& s) { s.panel->setTint(0xFF0000); }},
        {"text", [](Stage& s) { s.item->setText("two"); }},
        {"text style",
         [](Stage& s) {
             TextStyle style;
             style.size = 30;
             s.item->setTextStyle(style);
         }},
        {"drawing", [](Stage& s) { s.item->setDrawing("other.svg"); }},
        {"state", [](Stage& s) { s.item->setState("on"); }},
        {"state by number", [](Stage& s) { s.item->setState(2); }},
        {"new state", [](Stage& s) { s.item->addState("blink"); }},
        {"box", [](Stage& s) { s.item->setBaseSize(10, 20); }},
        {"child added", [](Stage& s) { s.item->addChild(DisplayItem::create()); }},
        {"child added at the back",
         [](Stage& s) { s.item->addChildAtBack(DisplayItem::create()); }},
        {"child removed", [](Stage& s) { s.panel->removeChild(*s.sibling); }},
        {"removed from its parent", [](Stage& s) { s.item->removeFromParent(); }},
        {"moved to another parent", [](Stage& s) { s.root->addChild(s.item); }},
        {"to the front", [](Stage& s) { s.item->bringToFront(); }},
        {"to the back", [](Stage& s) { s.sibling->sendToBack(); }},
        {"under a state", [](Stage& s) { s.spare->setX(9); }},
        {"on the root", [](Stage& s) { s.root->setAlpha(0.9); }},
    };
    for (const auto& [what, change] : changes) {
        // A new stage for every case keeps one change from altering the starting point of the
        // next.
        Stage stage;
        EXPECT_FALSE(stage.root->takeChanged()) << what << ": a still stage";
        change(stage);
        EXPECT_TRUE(stage.root->takeChanged()) << what;
        // The call before this one cleared the mark, so asking again with no change in between
        // must give false.
        EXPECT_FALSE(stage.root->takeChanged()) << what << ": taken once";
    }
}

// Setting what is already there changes nothing, and neither does what draws nothing.
TEST(DisplayChanges, AStillStageIsNotMarked) {
    // Several of these rely on the values a new item starts with, such as x 0, scale 1 and alpha
    // 1; the text "one" and the state "off" come from the Stage constructor.
    const std::vector<Change> sameAgain = {
        {"x", [](Stage& s) { s.item->setX(0); }},
        {"scale", [](Stage& s) { s.item->setScale(1); }},
        {"alpha", [](Stage& s) { s.item->setAlpha(1); }},
        {"shown", [](Stage& s) { s.item->setVisible(true); }},
        {"no tint", [](Stage& s) { s.item->setTint(std::nullopt); }},
        {"text", [](Stage& s) { s.item->setText("one"); }},
        {"state", [](Stage& s) { s.item->setState("off"); }},
        {"unknown state", [](Stage& s) { s.item->setState("nothing"); }},
        {"touches", [](Stage& s) { s.item->setTakesTouches(false); }},
        {"found", [](Stage& s) { s.root->find("panel/item"); }},
        {"bounds", [](Stage& s) { s.item->stageBounds(); }},
        {"removing a stranger", [](Stage& s) { s.panel->removeChild(*s.root); }},
    };
    for (const auto& [what, change] : sameAgain) {
        Stage stage;
        change(stage);
        EXPECT_FALSE(stage.root->takeChanged()) << what;
    }
}

// An item off the stage marks only its own tree; the stage changes when it arrives.
TEST(DisplayChanges, AnItemOffTheStageMarksTheStageWhenItArrives) {
    Stage stage;
    const ItemPtr loose = DisplayItem::create("loose");
    loose->addChild(DisplayItem::create("inner"));
    loose->get("inner").setX(5);
    EXPECT_FALSE(stage.root->takeChanged());
    stage.panel->addChild(loose);
    EXPECT_TRUE(stage.root->takeChanged());

    loose->removeFromParent();
    EXPECT_TRUE(stage.root->takeChanged());
    // The test still holds loose after its removal, so this alters a live item whose parents no
    // longer lead to the stage.
    loose->setAlpha(0.5);
    EXPECT_FALSE(stage.root->takeChanged());
}

}  // namespace
}  // namespace platform
