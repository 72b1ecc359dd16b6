#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/DisplayItem.h"
#include "platform/Random.h"

namespace util {

// Number and clock formatting for every screen, and random ordering of lists.
class GlobalFunctions {
  public:
    explicit GlobalFunctions(platform::Random& random) : random_(random) {}

    // The result of the last addCommas value that had no target text field.
    std::string commaString;

    // Formats each value with thousands separators; `money` puts "$" in front and drops the
    // sign, `cents` adds two decimals (cut, never rounded, once the double's own error is off). A
    // value with a target (targets may be shorter than values, or hold nullptr) is written into it,
    // any other into commaString.
    void addCommas(const std::vector<double>& values,
                   const std::vector<platform::DisplayItem*>& targets, bool money, bool cents);
    // addCommas for one value with no target: returns the text it leaves in commaString.
    std::string formatted(double value, bool money, bool cents);

    // Writes a day's clock as minutes and seconds ("2:05") into the field.
    void calculateGameTime(int seconds, platform::DisplayItem& field);
    static std::string gameTimeText(int seconds);
    // "$" and the amount with two decimals, rounded, without separators: the prices
    // and the results' lines.
    static std::string roundedMoney(double dollars);

    // 1 or -1 at random.
    int shuffle();

    // Puts the list into a uniformly random order (Fisher-Yates). A std::sort given shuffle()
    // as its comparison would break the sort's ordering contract, which is undefined behaviour.
    template <class T>
    void shuffled(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(random_.between(0, static_cast<int>(i - 1)));
            using std::swap;
            swap(list[i - 1], list[j]);
        }
    }

  private:
    platform::Random& random_;
};

}  // namespace util
