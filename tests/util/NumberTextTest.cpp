/*
 * Checks number-to-text conversion against a second way of getting the same answer: the shortest
 * text against a search, the fixed-decimals text against snprintf. A few literal strings pin the
 * form itself, which agreement between two ways alone would not.
 */
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace util {
namespace {

// The fast way and the portable search write the same text for values of every size
// and kind: whole, money-like, tiny, huge, subnormal, signed zeros and non-numbers.
TEST(NumberTextTest, BothWaysWriteTheSameShortestText) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  10.1 + 0.2,
                                  1234.57,
                                  1e21,
                                  1e22,
                                  123456789012345678.0,
                                  9007199254740993.0,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    std::mt19937_64 draw(7);
    std::uniform_real_distribution<double> exponent(-30.0, 30.0);
    for (int i = 0; i < 5000; ++i) {
        // Drawing the exponent spreads the magnitudes evenly from 1e-30 to 1e30; odd turns are
        // negative.
        const double value = std::pow(10.0, exponent(draw)) * (i % 2 ? -1 : 1);
        values.push_back(value);
        // Magnitudes below 0.005 become zero here, the negative ones minus zero.
        values.push_back(std::round(value * 100) / 100);  // as cash adds up
    }
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(shortestFixedText(value), shortestFixedTextBySearch(value));
    }
    EXPECT_EQ(shortestFixedText(1e-7), "0.0000001");
    EXPECT_EQ(shortestFixedText(-0.0), "-0");
    EXPECT_EQ(shortestFixedText(-std::numeric_limits<double>::infinity()), "-inf");
}

TEST(NumberTextTest, FixedTextRoundsAsPrintfDoes) {
    // Several of these look like ties but are not: 2.675 is stored just below itself and gives
    // 2.67.
    for (const double value : {0.0, -0.0, 0.005, 0.015, 2.675, -1.005, 1234.5678, 1e20, -0.001}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.2f", value);
        EXPECT_EQ(fixedText(value, 2), expected) << value;
    }
    // 2.5 is stored exactly, so this is a true tie, and it goes to the even digit.
    EXPECT_EQ(fixedText(2.5, 0), "2");
}

}  // namespace
}  // namespace util
