#include "util/GlobalFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>

#include "core/Counters.h"

namespace util {
namespace {

class GlobalFunctionsTest : public ::testing::Test {
  protected:
    // Must stay declared before `functions`, whose constructor takes it. Each test gets a new
    // fixture, so each starts from the same generator state.
    platform::Random random{7};
    GlobalFunctions functions{random};
};

TEST_F(GlobalFunctionsTest, FormsWithAndWithoutTarget) {
    struct Case {
        bool money, cents;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {true, true, 1234.5, "$1,234.50"},
        {true, true, 1234.567, "$1,234.56"},
        {true, true, 5, "$5.00"},
        {true, true, 0.05, "$0.05"},
        {true, false, 100, "$100"},
        {true, false, 12.3, "$12"},
        {false, false, 1234567, "1,234,567"},
        {false, false, 0, "0"},
        // Cut at the cent, never rounded, once the double's own error is off.
        {true, true, 10.1 + 0.2, "$10.30"},
        {true, true, 0.999, "$0.99"},
        // The money form drops the sign.
        {true, true, -25.5, "$25.50"},
        {true, false, -1234, "$1,234"},
        // Groups of three counted from the right, at every length.
        {false, false, 123, "123"},
        {false, false, 1234, "1,234"},
        {false, false, 123456, "123,456"},
        {true, true, 999999.99, "$999,999.99"},
        // Outside the money form a minus stays in front of the groups.
        {false, false, -123456, "-123,456"},
        {false, true, -1234.5, "-1,234.50"},
        // Magnitudes that the shortest text writes with an exponent come out in fixed form,
        // with the shortest digits.
        {true, false, 1e21, "$1,000,000,000,000,000,000,000"},
        {true, true, 123456789012345678.0, "$123,456,789,012,345,680.00"},
        {true, true, 1e-7, "$0.00"},
        {true, true, 0.0000123, "$0.00"},
        {false, false, 1e22, "10,000,000,000,000,000,000,000"},
        // Whole numbers up to the last that a double holds exactly, and minus zero.
        {false, false, 9007199254740991.0, "9,007,199,254,740,991"},
        {false, false, -9007199254740991.0, "-9,007,199,254,740,991"},
        {false, false, -0.0, "-0"},
        {true, true, -0.0, "$0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        functions.addCommas({c.value}, {}, c.money, c.cents);
        EXPECT_EQ(functions.commaString, c.expected);
        EXPECT_EQ(functions.formatted(c.value, c.money, c.cents), c.expected);

        functions.commaString = "untouched";
        platform::DisplayItem field;
        functions.addCommas({c.value}, {&field}, c.money, c.cents);
        EXPECT_EQ(field.text(), c.expected);
        EXPECT_EQ(functions.commaString, "untouched");
    }
}

// Cash is summed in doubles, which hold few cents exactly: a sum of whole cents shows
// those cents, however many prices and tips it adds, while a real fraction of a cent
// still cuts down.
TEST_F(GlobalFunctionsTest, CashCutAtTheCentAddsUp) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {92.11999999999999, "$92.12"},
        {92.119, "$92.11"},
        {92.1199, "$92.11"},
        {0.1 + 0.2, "$0.30"},
        {1.15 * 100 / 100, "$1.15"},
        {4.35 * 100 / 100, "$4.35"},
        {0.0099, "$0.00"},
        {999999999.99, "$999,999,999.99"},
        {1e9, "$1,000,000,000.00"},
        {-92.11999999999999, "$92.12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(functions.formatted(c.value, true, true), c.expected) << c.value;
    }

    // Days of sales and tips, as a day adds them to the cash one by one: prices in
    // quarters, tips in cents.
    std::mt19937 draw(11);
    std::uniform_int_distribution<int> price(20, 60), tip(0, 399);
    for (int day = 0; day < 200; ++day) {
        double cash = 92.12;
        long long cents = 9212;
        for (int sale = 0; sale < 40; ++sale) {
            const int p = price(draw) * 25, t = tip(draw);
            cash = core::addCash(cash, p / 100.0);
            cash = core::addCash(cash, t / 100.0);
            cents += p + t;
        }
        char expected[32];
        std::snprintf(expected, sizeof expected, "$%lld.%02lld", cents / 100, cents % 100);
        std::string shown = functions.formatted(cash, true, true);
        std::erase(shown, ',');
        ASSERT_EQ(shown, expected) << "day " << day;
    }
}

TEST_F(GlobalFunctionsTest, SeveralValuesGoToTheirTargetsOrToCommaString) {
    functions.addCommas({1, 22, 333, 4444}, {}, false, false);
    EXPECT_EQ(functions.commaString, "4,444");

    platform::DisplayItem first, third;
    // Values and targets pair up by position. The null target uses up the 2 without shifting the
    // rest, so 3 reaches `third`, and 4, past the end of the targets, ends up in commaString.
    functions.addCommas({1234.5, 2, 3, 4}, {&first, nullptr, &third}, true, true);
    EXPECT_EQ(first.text(), "$1,234.50");
    EXPECT_EQ(third.text(), "$3.00");
    EXPECT_EQ(functions.commaString, "$4.00");
}

TEST_F(GlobalFunctionsTest, GameTime) {
    // Minutes never roll over into hours, so 3600 reads 60:00, and a negative time reads as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"},  {9, "0:09"},   {10, "0:10"},   {59, "0:59"},    {60, "1:00"},
        {61, "1:01"}, {125, "2:05"}, {600, "10:00"}, {3600, "60:00"}, {-5, "0:00"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(GlobalFunctions::gameTimeText(seconds), expected) << seconds << " s";
    }
    platform::DisplayItem clock;
    functions.calculateGameTime(125, clock);
    EXPECT_EQ(clock.text(), "2:05");
}

TEST_F(GlobalFunctionsTest, ShuffleGivesOnlyPlusOrMinusOne) {
    std::map<int, int> seen;
    for (int i = 0; i < 1000; ++i) ++seen[functions.shuffle()];
    ASSERT_EQ(seen.size(), 2u);
    // Looking up a missing key would insert it with count 0 and fail here, so with exactly two
    // keys seen these checks prove that they are 1 and -1.
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[-1], 0);
}

TEST_F(GlobalFunctionsTest, ShuffledIsAPermutationRepeatableBySeed) {
    std::vector<int> list(45);
    std::iota(list.begin(), list.end(), 0);
    const std::vector<int> original = list;

    functions.shuffled(list);
    EXPECT_NE(list, original);
    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));

    // The shuffle above was the fixture's first draw, so a new generator with the same seed starts
    // from the same state. A draw added before it would break the comparison.
    platform::Random sameSeed{7};
    GlobalFunctions again{sameSeed};
    std::vector<int> repeated = original;
    again.shuffled(repeated);
    EXPECT_EQ(repeated, list);

    // Lists with nothing to swap must come through unchanged.
    std::vector<int> empty;
    functions.shuffled(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{42};
    functions.shuffled(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

// Every order of a short list turns up about equally often, the identity included.
TEST_F(GlobalFunctionsTest, ShuffledDrawsEveryOrderEvenly) {
    // Three items have 6 orders, so 6000 runs should give about 1000 of each. The standard
    // deviation is about 29, which puts the bounds of 850 and 1150 some five deviations away.
    std::map<std::vector<int>, int> counts;
    for (int run = 0; run < 6000; ++run) {
        std::vector<int> list{1, 2, 3};
        functions.shuffled(list);
        ++counts[list];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

}  // namespace
}  // namespace util
