#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/ScreenParts.h"
#include "tests/round/PlayedDay.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::PlayedDay;

// The mood colours, from the calmest (mood 4) down to the last before a customer leaves.
constexpr std::array<std::uint32_t, 5> kCalmestFirst{0x7FA866, 0xB9CB77, 0xEDF190, 0xD7956B,
                                                     0xB6514F};

// A sample card filled as a "Pepperoni Lover's" of cheese, tomato and pepperoni on
// the three-kind layout, with these counts, and its fourth marker hidden.
void expectSampleCard(Harness& h, const std::string& card,
                      const std::array<const char*, 3>& counts) {
    EXPECT_TRUE(h.item(card).visible()) << card;
    EXPECT_EQ(h.item(card).state(), 3) << card;
    EXPECT_EQ(h.text(card + "/orderBox"), "Pepperoni Lover's") << card;
    for (int place = 1; place <= 3; ++place) {
        const std::string holder = card + "/" + screens::numberedName("i", place);
        EXPECT_EQ(h.item(holder).state(), place) << holder;  // cheese, tomato, pepperoni
        EXPECT_EQ(h.text(holder + "/textBox/textBox"), counts[place - 1]) << holder;
    }
    for (int marker = 1; marker <= 4; ++marker) {
        EXPECT_DOUBLE_EQ(h.item(card + "/h" + std::to_string(marker)).alpha(), marker < 4 ? 1 : 0)
            << card << " marker " << marker;
    }
}

void expectReadySample(Harness& h, const std::string& card) {
    EXPECT_EQ(h.item(card).stateName(), "ready") << card;
    EXPECT_EQ(h.text(card + "/orderBox"), "Pepperoni Lover's") << card;
    EXPECT_DOUBLE_EQ(h.item(card + "/h4").alpha(), 0) << card;
}

// Help's page 1 as it must look on entry and on every return to it.
void expectFirstHelpPage(Harness& h) {
    EXPECT_EQ(h.item("helpWindow").state(), 1);
    EXPECT_FALSE(h.item("prevBtn").visible());
    EXPECT_TRUE(h.item("nextBtn").visible());
    for (int i = 1; i <= 5; ++i) {
        const std::string card = "helpWindow/" + screens::numberedName("card", i);
        expectSampleCard(h, card, {"3", "2", "3"});
        EXPECT_EQ(h.item(card + "/bg").tint(), kCalmestFirst[i - 1]) << card;
        EXPECT_EQ(h.item(card + "/mood").state(), 6 - i) << card;  // the mood's face
    }
}

TEST(Help, PagesForwardToTheLastAndBackToTheFirstWithItsCardsInTheMoodColours) {
    Harness h;
    h.startToMenu();
    h.touch("btn03");  // HELP
    ASSERT_EQ(h.screen(), "help");
    const int pages = h.item("helpWindow").stateCount();
    ASSERT_GE(pages, 2);
    EXPECT_EQ(h.text("pageBox"), "PAGE 1 OF " + std::to_string(pages));
    expectFirstHelpPage(h);

    h.clearSounds();
    h.touch("nextBtn");
    EXPECT_EQ(h.item("helpWindow").state(), 2);
    EXPECT_TRUE(h.item("prevBtn").visible());
    expectReadySample(h, "helpWindow/card06");
    for (int page = 3; page <= pages; ++page) h.touch("nextBtn");
    EXPECT_EQ(h.item("helpWindow").state(), pages);
    EXPECT_FALSE(h.item("nextBtn").visible());
    EXPECT_TRUE(h.item("prevBtn").visible());
    EXPECT_EQ(h.text("pageBox"), "PAGE " + std::to_string(pages) + " OF " + std::to_string(pages));

    for (int page = pages - 1; page >= 1; --page) h.touch("prevBtn");
    expectFirstHelpPage(h);
    EXPECT_EQ(h.sounds(), std::vector<std::string>(2 * (pages - 1), "btn"));

    h.touch("closeBtn");
    EXPECT_EQ(h.screen(), "menu");
}

// Help paints its sample cards and never the mood table, so a day after any number of
// visits shows each mood in its own colour.
TEST(Help, VisitsLeaveTheDaysCardColoursAsTheyWere) {
    PlayedDay d;
    d.h.touch("closeBtn");  // from the day menu to the main menu
    for (int visit = 0; visit < 3; ++visit) {
        d.h.touch("btn03");  // HELP
        d.h.touch("nextBtn");
        d.h.touch("prevBtn");
        d.h.touch("closeBtn");
    }
    EXPECT_EQ(d.game.angerLevels,
              (std::array<std::uint32_t, 5>{0xB6514F, 0xD7956B, 0xEDF190, 0xB9CB77, 0x7FA866}));

    d.h.touch("btn01");  // PLAY
    // A customer of the first row (calmest, 20 s at each mood) at the first place.
    d.script({.ints = PlayedDay::startDraws({5, 29, 29, 29})});
    d.toStartWindow();
    d.startPlay();
    d.script({.ints = {testing_support::kCheese, 0}});
    d.h.advance(2500);
    ASSERT_TRUE(d.cardShown(0));
    d.unscript();
    EXPECT_EQ(d.h.item("o01/bg").tint(), kCalmestFirst[0]);
    EXPECT_EQ(d.h.item("o01/mood").state(), 5);  // mood 4's face
    d.h.advance(21000);
    EXPECT_EQ(d.h.item("o01/bg").tint(), kCalmestFirst[1]);
    EXPECT_EQ(d.h.item("o01/mood").state(), 4);
}

TEST(Tutorial, PagesThroughItsEightPagesWithTheSampleCardOnPagesTwoAndThree) {
    Harness h;
    core::GameMain& game = h.startToMenu();
    game.firstPlay = false;
    h.touch("btn01");  // PLAY
    h.touch("btn05");  // TUTORIAL
    ASSERT_EQ(h.screen(), "tutorial");
    EXPECT_EQ(h.item("TutorialWindow_60").state(), 1);
    EXPECT_EQ(h.text("pageBox"), "PAGE 1 OF 8");
    EXPECT_FALSE(h.item("prevBtn").visible());
    EXPECT_EQ(h.text("playBtn/caption"), "PLAY");

    h.touch("nextBtn");
    expectSampleCard(h, "TutorialWindow_60/card", {"3", "3", "3"});
    h.touch("nextBtn");
    expectReadySample(h, "TutorialWindow_60/card");
    for (int page = 4; page <= 8; ++page) h.touch("nextBtn");
    EXPECT_EQ(h.item("TutorialWindow_60").state(), 8);
    EXPECT_FALSE(h.item("nextBtn").visible());
    h.touch("prevBtn");
    EXPECT_EQ(h.item("TutorialWindow_60").state(), 7);
    EXPECT_TRUE(h.item("nextBtn").visible());

    // Entering again starts from the first page.
    h.touch("backBtn");
    h.touch("btn05");
    EXPECT_EQ(h.item("TutorialWindow_60").state(), 1);
    EXPECT_FALSE(h.item("prevBtn").visible());
}

// The swap page's note on swiping is true for either setting: a new game swipes
// already, and one that turned swiping off is told where to turn it on.
TEST(Tutorial, TheSwapPageSpeaksOfSwipingAsItIsSet) {
    for (const bool swipe : {true, false}) {
        Harness h;
        core::GameMain& game = h.startToMenu();
        EXPECT_TRUE(game.swipeEnabled);  // as a new game starts
        game.firstPlay = false;
        game.swipeEnabled = swipe;
        h.touch("btn01");  // PLAY
        h.touch("btn05");  // TUTORIAL
        for (int page = 2; page <= 4; ++page) h.touch("nextBtn");
        ASSERT_EQ(h.item("TutorialWindow_60").stateName(), "swap");
        const platform::DisplayItem& note = h.item("TutorialWindow_60/swipeNote");
        EXPECT_EQ(note.stateName(), swipe ? "on" : "off");
        const std::string text = note.activeChildren().at(0)->text();
        EXPECT_EQ(text.find("turn on") == std::string::npos, swipe) << text;
    }
}

}  // namespace
