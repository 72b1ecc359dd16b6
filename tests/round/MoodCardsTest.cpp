// Customers' moods read at a glance, with or without colour vision: the order card in
// each mood, drawn by the game's renderer, seen with normal vision and with the three
// full colour-vision deficiencies.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/GameTables.h"
#include "tools/mood_cards.h"

namespace {

using tools::Vision;

constexpr int kMoods = 5;
// Two colours this far apart (CIEDE2000) are told apart at a glance, not only side by
// side (about 2 is the smallest difference anyone notices).
constexpr double kClearlyOtherColour = 10;
// Two faces whose ink differs over this share of the inside of the face have plainly
// other expressions (a smile turned into a frown changes about a tenth of it).
constexpr double kClearlyOtherFace = 0.08;

const std::filesystem::path kAssets = CRUST_RUSH_ASSET_DIR;

std::vector<tools::CardImage> moodCards() {
    const std::array<std::uint32_t, kMoods> colours = core::buildAngerLevels();
    std::vector<tools::CardImage> cards;
    for (int mood = 0; mood < kMoods; ++mood) {
        cards.push_back(tools::drawMoodCard(kAssets, mood, colours[mood]));
    }
    return cards;
}

// Pairs from Sharma, Wu and Dalal's CIEDE2000 test data, among them the ones that
// catch the usual slips (hue wrapping round 0 degrees, the mean hue's branches).
TEST(ColourDifference, MatchesThePublishedTestPairs) {
    struct Pair {
        tools::Lab one, other;
        double difference;
    };
    for (const Pair& pair : {Pair{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                             Pair{{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
                             Pair{{50, 0, 0}, {50, -1, 2}, 2.3669},
                             Pair{{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
                             Pair{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                             Pair{{90.8027, -2.0831, 1.441}, {91.1528, -1.6435, 0.0447}, 1.4441},
                             Pair{{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082}}) {
        EXPECT_NEAR(tools::ciede2000(pair.one, pair.other), pair.difference, 1e-4);
        EXPECT_NEAR(tools::ciede2000(pair.other, pair.one), pair.difference, 1e-4);
    }
}

// The card's shading leaves its body in the mood's colour exactly as the table gives
// it, so that no two moods are darkened into one.
TEST(MoodCards, ShowEachMoodsColourAsGiven) {
    const std::array<std::uint32_t, kMoods> colours = core::buildAngerLevels();
    const std::vector<tools::CardImage> cards = moodCards();
    for (int mood = 0; mood < kMoods; ++mood) {
        EXPECT_LT(tools::ciede2000(tools::bodyColour(cards[mood]), colours[mood]), 1.0)
            << "mood " << mood << " shows " << std::hex << tools::bodyColour(cards[mood]) << " for "
            << colours[mood];
    }
}

// Every pair of neighbouring moods differs clearly in colour or in the face's shape,
// for every vision; and the face alone tells every two moods apart, as it must for a
// player who sees no colour at all.
TEST(MoodCards, NeighbouringMoodsDifferInColourOrShapeForEveryVision) {
    const std::vector<tools::CardImage> cards = moodCards();
    for (const Vision vision : tools::kVisions) {
        std::vector<tools::CardImage> seen;
        for (const tools::CardImage& card : cards) seen.push_back(tools::seenWith(card, vision));
        for (int mood = 1; mood < kMoods; ++mood) {
            const double colour =
                tools::ciede2000(tools::bodyColour(seen[mood - 1]), tools::bodyColour(seen[mood]));
            const double face = tools::faceDifference(seen[mood - 1], seen[mood]);
            EXPECT_TRUE(colour >= kClearlyOtherColour || face >= kClearlyOtherFace)
                << tools::visionName(vision) << ": moods " << mood - 1 << " and " << mood
                << " differ by " << colour << " in colour and " << face << " in the face";
        }
        for (int one = 0; one < kMoods; ++one) {
            for (int other = one + 1; other < kMoods; ++other) {
                EXPECT_GE(tools::faceDifference(seen[one], seen[other]), kClearlyOtherFace)
                    << tools::visionName(vision) << ": the faces of moods " << one << " and "
                    << other;
            }
        }
    }
}

}  // namespace
