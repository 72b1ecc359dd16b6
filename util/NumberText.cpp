#include "util/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

// std::to_chars writes doubles exactly and many times faster than printf, which works
// in long arithmetic; some standard libraries do not have it for doubles yet.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define HAS_DOUBLE_TO_CHARS 1
#endif

namespace util {

std::string shortestFixedText(double value) {
#ifdef HAS_DOUBLE_TO_CHARS
    // Inside these bounds both ways find the same digits. Outside them std::to_chars
    // writes a big whole number's every digit where the search writes zeros after its
    // shortest digits, and the search may keep fifteen digits of a subnormal: the
    // search's text is kept there, so that every build shows the same.
    const double size = std::fabs(value);
    if (value == 0 || (size > 1e-300 && size < 1e15)) {
        char buffer[400];
        return {buffer,
                std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
    }
#endif
    return shortestFixedTextBySearch(value);
}

// The shortest digits are found from the exponent form with the fewest significant
// digits that reads back exactly, and the exponent is then written out as zeros or a
// point. Fifteen digits read back for every value whose shortest form has at most
// fifteen, and are that form followed by zeros, so most values take one try.
std::string shortestFixedTextBySearch(double value) {
    if (!std::isfinite(value)) return value != value ? "nan" : (value < 0 ? "-inf" : "inf");
    char buffer[40];
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    const std::string_view text(buffer);
    const std::size_t e = text.find('e');

    const bool negative = text.front() == '-';
    std::string digits;
    for (const char c : text.substr(negative, e - negative)) {
        if (c >= '0' && c <= '9') digits += c;  // not the point, whatever the locale's
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+'),
                    exponentText.data() + exponentText.size(), exponent);

    // Where the point falls, counted in digits from the first one.
    const int point = exponent + 1;
    const int length = static_cast<int>(digits.size());
    std::string result = negative ? "-" : "";
    if (point <= 0) {
        result += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= length) {
        result += digits + std::string(static_cast<std::size_t>(point - length), '0');
    } else {
        result += digits.substr(0, point) + "." + digits.substr(point);
    }
    return result;
}

std::string centsSafeText(double value) {
    constexpr int kMillionthsOfACent = 8;
    return std::fabs(value) < 1e15 ? fixedText(value, kMillionthsOfACent)
                                   : shortestFixedText(value);
}

std::string fixedText(double value, int decimals) {
    char buffer[400];  // any double, to 80 places
#ifdef HAS_DOUBLE_TO_CHARS
    if (std::isfinite(value)) {
        const auto written =
            std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals);
        if (written.ec == std::errc()) return {buffer, written.ptr};
    }
#endif
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace util
