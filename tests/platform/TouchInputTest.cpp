#include "platform/TouchInput.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::DisplayItem;
using platform::ItemPtr;

// A card that answers for its insides, with a part that reaches out past its own
// box, on a root that also holds a backdrop behind it.
struct Stage {
    ItemPtr root = DisplayItem::create("root");
    ItemPtr backdrop = DisplayItem::create("backdrop");
    ItemPtr card = DisplayItem::create("card");
    ItemPtr part = DisplayItem::create("part");
    platform::TouchInput input{*root};

    Stage() {
        backdrop->setBaseSize(400, 400);
        root->addChild(backdrop);
        card->setBaseSize(50, 50);
        card->setPosition(100, 100);
        card->setChildrenTakeTouches(false);
        part->setBaseSize(20, 20);
        part->setPosition(60, 0);  // to the card's right, outside its box
        card->addChild(part);
        root->addChild(card);
    }
};

struct CardOnStage : ::testing::Test, Stage {};

TEST_F(CardOnStage, PartsOutsideTheCardsBoxAnswerForTheCard) {
    EXPECT_EQ(input.itemAt(170, 110), card.get());
    EXPECT_EQ(input.itemAt(125, 125), card.get());
    EXPECT_EQ(input.itemAt(155, 110), backdrop.get());  // the gap between them
}

// Each change, made after a first touch has been tested, brings the part over a
// point that lay off the card: a touch there finds the card from then on.
struct ReachChange {
    const char* name;
    std::function<void(Stage&)> change;
    double newX, newY;
};

TEST_F(CardOnStage, ATouchFollowsEveryChangeOfWhereThePartLies) {
    const ReachChange changes[] = {
        {"part moved", [](Stage& s) { s.part->setX(100); }, 210, 110},
        {"part grown", [](Stage& s) { s.part->setBaseSize(60, 20); }, 215, 110},
        {"card scaled", [](Stage& s) { s.card->setScale(2); }, 240, 130},
        {"card moved", [](Stage& s) { s.card->setY(200); }, 170, 210},
        {"part behind a new holder",
         [](Stage& s) {
             ItemPtr holder = DisplayItem::create("holder");
             holder->setPosition(0, 100);
             s.card->addChild(holder);
             holder->addChild(s.part);
         },
         170, 210},
    };
    for (const ReachChange& c : changes) {
        SCOPED_TRACE(c.name);
        Stage stage;
        ASSERT_EQ(stage.input.itemAt(c.newX, c.newY), stage.backdrop.get());
        c.change(stage);
        EXPECT_EQ(stage.input.itemAt(c.newX, c.newY), stage.card.get());
    }
}

TEST_F(CardOnStage, APartShownOrInItsStateCountsAndOneHiddenOrOutOfStateDoesNot) {
    ASSERT_EQ(input.itemAt(170, 110), card.get());
    part->setVisible(false);
    EXPECT_EQ(input.itemAt(170, 110), backdrop.get());
    part->setVisible(true);
    EXPECT_EQ(input.itemAt(170, 110), card.get());

    ItemPtr ready = DisplayItem::create("ready");
    ready->setBaseSize(20, 20);
    ready->setPosition(0, 60);  // below the card
    card->addState("waiting");
    card->addState("ready");
    card->addChild(ready, 2);
    EXPECT_EQ(input.itemAt(110, 170), backdrop.get());
    card->setState("ready");
    EXPECT_EQ(input.itemAt(110, 170), card.get());
    card->removeChild(*ready);
    EXPECT_EQ(input.itemAt(110, 170), backdrop.get());
}

// A finger held on the card comes over it once; if the card leaves the stage and
// comes back under the finger, it is a new card to the finger, as a board's item
// laid out again in the cell the finger rests on is.
TEST_F(CardOnStage, AFingerComesOverACardAgainOnlyAfterTheCardLeftAndCameBack) {
    int overs = 0;
    card->attach(platform::TouchKind::Over,
                 platform::TouchHandler(this, [&](const platform::TouchEvent&) { ++overs; }));
    input.press(110, 110);
    ASSERT_EQ(overs, 1);
    input.move(120, 120);
    card->setX(90);  // moved while the finger rests on it: still the same card
    input.move(121, 121);
    EXPECT_EQ(overs, 1);

    card->removeFromParent();
    root->addChild(card);
    input.move(122, 122);
    EXPECT_EQ(overs, 2);
    input.move(123, 123);
    EXPECT_EQ(overs, 2);
}

}  // namespace
