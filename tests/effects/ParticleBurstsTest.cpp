/*
 * Sets off explosions and volleys of bursts on a virtual clock and checks where they sit, when
 * they go off, how they are tinted and when they are gone. The fixture puts the screen's art on a
 * root, and the particle object adds its bursts in front of it. Time moves on through advance().
 * Since the bursts are drawn at random from a seeded source, results are mostly checked as ranges
 * or sets. The last test plays the effects over the game's menu.
 */
#include "effects/GlobalFunctions_Particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/TouchInput.h"
#include "tests/support/Harness.h"

namespace effects {
namespace {

using platform::DisplayItem;
using platform::ItemPtr;
using platform::Millis;

const std::vector<std::string> kCelebration{"red", "orange", "green", "white"};

// Members are built in the order they are declared, and the particle object needs the layout,
// clock, tweener and random source, so it has to stay last. It is then also destroyed first, while
// those are still alive.
class ParticleBurstsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(layout.load(std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "layout", error))
            << error;
        screenArt->setBaseSize(480, 800);
        root->addChild(screenArt);
        // With the size below, the centre is (100 + 60 / 2, 200 + 60 / 2) = (130, 230), where an
        // explosion without a point must sit.
        bomb->setPosition(100, 200);
        bomb->setBaseSize(60, 60);
    }
    // The bursts on the root, back to front.
    std::vector<DisplayItem*> bursts() const {
        auto children = root->activeChildren();
        children.erase(std::remove(children.begin(), children.end(), screenArt.get()),
                       children.end());
        return children;
    }
    void advance(Millis ms) {
        // Events due in the interval run first; the sample then brings the tweened values to the
        // new time, so a test can read them right after the call.
        clock.advance(ms);
        tweener.sample();
    }

    platform::Clock clock;
    platform::Tweener tweener{clock};
    platform::Random random{11};
    screens::Layout layout;
    ItemPtr root = DisplayItem::create("root");
    ItemPtr screenArt = DisplayItem::create("screen");
    ItemPtr bomb = DisplayItem::create("bomb");
    GlobalFunctions_Particles particles{layout, clock, tweener, random};
};

TEST_F(ParticleBurstsTest, ExplosionSitsOnTheGivenPointOrElseOnTheItemsCentre) {
    particles.addExplosion({"white"}, *bomb, 2, 4, *root, Point{100, 200});
    particles.addExplosion({"white"}, *bomb, 2, 4, *root);
    auto made = bursts();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->x(), 100);
    EXPECT_EQ(made[0]->y(), 200);
    EXPECT_EQ(made[1]->x(), 130);
    EXPECT_EQ(made[1]->y(), 230);
}

TEST_F(ParticleBurstsTest, ExplosionGoesOffAfter100MsScaledByAWholeNumberInItsRange) {
    std::set<double> scales;
    // Forty draws are enough to show all three scales, and the fixed seed repeats the same draws
    // on each run. Comparing whole sets also proves that both ends, 2 and 4, can be drawn.
    for (int i = 0; i < 40; ++i) particles.addExplosion({"white"}, *bomb, 2, 4, *root);
    for (DisplayItem* burst : bursts()) {
        EXPECT_EQ(burst->scaleX(), burst->scaleY());
        scales.insert(burst->scaleX());
    }
    EXPECT_EQ(scales, (std::set<double>{2, 3, 4}));

    DisplayItem& burst = *bursts().front();
    const std::vector<DisplayItem*> parts{&burst.get("p01"), &burst.get("p02"), &burst.get("p03"),
                                          &burst.get("exp01")};
    advance(99);
    for (DisplayItem* part : parts) EXPECT_FALSE(part->visible()) << part->name();
    advance(1);
    for (DisplayItem* part : parts) {
        EXPECT_TRUE(part->visible()) << part->name();
        EXPECT_TRUE(tweener.isTweening(*part)) << part->name();
    }
    const DisplayItem& blast = burst.get("exp01");
    EXPECT_TRUE(blast.x() == 1 || blast.x() == 2);
    EXPECT_TRUE(blast.y() == 1 || blast.y() == 2);
}

TEST_F(ParticleBurstsTest, PaletteTintsTheParticlesAndTheBlastOfEveryBurst) {
    struct Case {
        std::vector<std::string> colours;
        std::optional<std::uint32_t> tint;
    };
    // At most one name in each case is known, so a single expected tint holds for every part of
    // every burst.
    const Case cases[] = {
        {{"green"}, 0x00FF00},
        {{"mauve", "tan"}, 0xE5CAB2},  // names it does not know are passed over
        {{"mauve"}, std::nullopt},     // none known: the drawings keep their own colours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours.front());
        // A fresh stage for each case keeps earlier bursts out of the count: ten from the volley
        // and one explosion make 11.
        ItemPtr stage = DisplayItem::create("stage");
        particles.addFlurryParticles(c.colours, 10, 380, 700, *stage);
        particles.addExplosion(c.colours, *bomb, 2, 4, *stage);
        ASSERT_EQ(stage->activeChildren().size(), 11u);
        for (DisplayItem* burst : stage->activeChildren()) {
            for (const char* part : {"p01", "p02", "p03", "exp01/explosion"}) {
                EXPECT_EQ(burst->get(part).tint(), c.tint) << part;
            }
        }
    }
}

TEST_F(ParticleBurstsTest, VolleyIsSpreadOverTheAreaOnTopOfTheScreenAndTakesNoTouches) {
    particles.addFlurryParticles(kCelebration, 10, 380, 700, *root);
    ASSERT_EQ(root->activeChildren().front(), screenArt.get());
    ASSERT_EQ(bursts().size(), 10u);
    platform::TouchInput touches(*root);
    advance(8000);  // all of them have gone off, some have landed
    for (DisplayItem* burst : bursts()) {
        EXPECT_EQ(burst->x(), static_cast<int>(burst->x()));
        EXPECT_GE(burst->x(), 50);
        EXPECT_LE(burst->x(), 380);
        EXPECT_GE(burst->y(), 50);
        EXPECT_LE(burst->y(), 700);
        EXPECT_EQ(burst->scaleX(), burst->scaleY());
        EXPECT_EQ(burst->scaleX(), static_cast<int>(burst->scaleX()));
        EXPECT_GE(burst->scaleX(), 2);
        EXPECT_LE(burst->scaleX(), 6);
        // The middle of a spark is where a touch could hit the burst. Finding the screen's art
        // there, which lies behind it, shows that the burst lets touches through.
        const platform::Rect spark = burst->get("p01").stageBounds();
        EXPECT_EQ(touches.itemAt(spark.x + spark.w / 2, spark.y + spark.h / 2), screenArt.get());
    }
}

TEST(VolleyStartTimes, FirstAfter200To600MsThenStepsWithAtMostHalfPlusOneLong) {
    // The short steps, 200 to 500 ms by 50, together with the long ones, 400 to 1000 ms by 100.
    // Only a step above 500 ms is certain to be long, so only those count against the limit: 7 / 2
    // + 1 = 4 for seven bursts and 10 / 2 + 1 = 6 for ten.
    const std::set<Millis> steps{200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};
    for (int count : {7, 10}) {
        int mostLong = 0;
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            platform::Random random(seed);
            const std::vector<Millis> times = volleyStartTimes(random, count);
            ASSERT_EQ(times.size(), static_cast<std::size_t>(count));
            ASSERT_TRUE(times[0] == 200 || times[0] == 400 || times[0] == 600) << times[0];
            int surelyLong = 0;  // steps of 400 and 500 ms may be long or short
            for (int i = 1; i < count; ++i) {
                const Millis step = times[i] - times[i - 1];
                ASSERT_TRUE(steps.count(step)) << step;
                if (step > 500) ++surelyLong;
            }
            ASSERT_LE(surelyLong, count / 2 + 1) << "seed " << seed;
            mostLong = std::max(mostLong, surelyLong);
        }
        // At least one seed must also reach the limit, so start times that allowed fewer long
        // steps would fail here.
        EXPECT_EQ(mostLong, count / 2 + 1);
    }
}

TEST_F(ParticleBurstsTest, VolleyGoesOffBurstByBurstInTheOrderItWasMade) {
    particles.addFlurryParticles(kCelebration, 10, 380, 700, *root);
    std::vector<std::weak_ptr<DisplayItem>> sparks;
    for (DisplayItem* burst : bursts()) sparks.push_back(burst->get("p01").weak_from_this());
    // -1 marks a spark not yet seen. One that stays unseen fails the checks below, since -1 is no
    // valid first time and leaves a gap under 200.
    std::vector<Millis> wentOff(sparks.size(), -1);
    // Steps of 1 ms catch the exact start of each burst. The tenth starts at 600 + 6 * 1000 + 3 *
    // 500 = 8100 ms at the latest, which leaves it time to fly and be gone.
    for (Millis t = 0; t <= 12000; ++t) {
        for (std::size_t i = 0; i < sparks.size(); ++i) {
            auto spark = sparks[i].lock();
            if (spark && spark->visible() && wentOff[i] < 0) wentOff[i] = clock.now();
        }
        advance(1);
    }
    EXPECT_TRUE(wentOff[0] == 200 || wentOff[0] == 400 || wentOff[0] == 600) << wentOff[0];
    for (std::size_t i = 1; i < wentOff.size(); ++i) EXPECT_GE(wentOff[i] - wentOff[i - 1], 200);
    EXPECT_TRUE(bursts().empty());
}

TEST_F(ParticleBurstsTest, BurstLeavesWhenItsThirdParticleLandsAndLeavesNothingBehind) {
    const std::vector<std::function<void()>> setOff{
        [&] { particles.addExplosion({"white"}, *bomb, 2, 4, *root); },
        [&] { particles.addFlurryParticles(kCelebration, 1, 380, 700, *root); },
    };
    for (const auto& start : setOff) {
        // Over a few seeds, some bursts land their third particle while others fly.
        int leftWhileOthersFlew = 0;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            random.reseed(seed);
            start();
            ASSERT_EQ(bursts().size(), 1u);
            DisplayItem& burst = *bursts().front();
            std::weak_ptr<DisplayItem> burstRef = burst.weak_from_this();
            DisplayItem* third = &burst.get("p03");
            const std::vector<DisplayItem*> others{&burst.get("p01"), &burst.get("p02"),
                                                   &burst.get("exp01")};
            std::vector<std::weak_ptr<DisplayItem>> parts{third->weak_from_this()};
            for (DisplayItem* other : others) parts.push_back(other->weak_from_this());
            // An explosion goes off after 100 ms and a volley's first burst after 200, 400 or 600
            // ms, so by now either kind has started.
            advance(600);  // gone off, and flying

            bool othersFlying = false;
            // The time limit ends the loop if a burst stays for good, and the expired() checks
            // then fail. The clock runs on from seed to seed, so the limit covers all the runs
            // together.
            while (!burstRef.expired() && clock.now() < 100000) {
                ASSERT_TRUE(tweener.isTweening(*third));  // it goes only when the third lands
                // Overwritten every millisecond, so after the loop it holds what was true just
                // before the burst left.
                othersFlying = std::any_of(others.begin(), others.end(),
                                           [&](DisplayItem* p) { return tweener.isTweening(*p); });
                advance(1);
            }
            leftWhileOthersFlew += othersFlying;
            for (const auto& part : parts) EXPECT_TRUE(part.expired());
            EXPECT_TRUE(bursts().empty());
            EXPECT_EQ(clock.nextDue(), std::nullopt);  // no timer, no flight left
        }
        EXPECT_GT(leftWhileOthersFlew, 0);
    }
}

TEST_F(ParticleBurstsTest, BurstsOfAParticleObjectThatIsGoneStopFlying) {
    auto owner = std::make_unique<GlobalFunctions_Particles>(layout, clock, tweener, random);
    owner->addExplosion({"white"}, *bomb, 2, 4, *root);
    owner->addFlurryParticles(kCelebration, 3, 380, 700, *root);
    // By 800 ms the explosion and the volley's first burst have gone off, while later bursts may
    // still be waiting, so destroying the owner has to end flights and timers alike.
    advance(800);
    owner.reset();
    EXPECT_EQ(clock.nextDue(), std::nullopt);
    advance(5000);
}

TEST(ParticleBurstsOnScreen, ButtonUnderTheBurstsStaysUsable) {
    testing_support::Harness h;
    core::GameMain& game = h.startToMenu();
    DisplayItem& button = h.item("btn01");
    game.particles->addFlurryParticles(kCelebration, 10, 380, 700, game.root());
    game.particles->addExplosion({"white"}, button, 2, 4, game.root());
    h.advance(300);

    DisplayItem& explosion = *game.root().activeChildren().back();
    ASSERT_EQ(explosion.name(), "Explosion");
    const platform::Rect target = button.stageBounds();
    // Makes sure that the blast really covers the middle of the button; otherwise the touch below
    // would prove nothing.
    EXPECT_TRUE(explosion.get("exp01/explosion")
                    .stageBounds()
                    .contains(target.x + target.w / 2, target.y + target.h / 2));
    h.touch("btn01");
    EXPECT_EQ(h.screen(), "gameMenu");
}

}  // namespace
}  // namespace effects
