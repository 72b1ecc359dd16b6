#include "util/GlobalFunctions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace util {

namespace {

// The shortest decimal text that reads back as the same value, always in fixed notation.
// The shortest digits are found from the exponent form with the fewest significant
// digits that reads back exactly (std::to_chars for doubles is missing from some
// standard libraries), and the exponent is then written out as zeros or a point.
// Fifteen digits read back for every value whose shortest form has at most fifteen,
// and are that form followed by zeros, so most values take one try: the game formats
// a text or two on every match.
std::string shortestFixedText(double value) {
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

// "1234567" -> "1,234,567"; a leading minus stays in front of the groups.
std::string withThousands(std::string_view text) {
    std::string result;
    if (!text.empty() && text.front() == '-') {
        result += '-';
        text.remove_prefix(1);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && (text.size() - i) % 3 == 0) result += ',';
        result += text[i];
    }
    return result;
}

}  // namespace

void GlobalFunctions::addCommas(const std::vector<double>& values,
                                const std::vector<platform::DisplayItem*>& targets, bool money,
                                bool cents) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string text = shortestFixedText(values[i]);
        if (money) {
            std::erase_if(text, [](char c) { return !((c >= '0' && c <= '9') || c == '.'); });
        }

        const std::size_t point = text.find('.');
        std::string centsPart;
        if (cents) {
            centsPart = point == std::string::npos ? ".00" : text.substr(point, 3);
            if (centsPart.size() == 2) centsPart += '0';
        }
        if (point != std::string::npos) text.erase(point);

        std::string result = withThousands(text);
        if (money) result.insert(0, "$");
        result += centsPart;

        platform::DisplayItem* target = i < targets.size() ? targets[i] : nullptr;
        if (target != nullptr) {
            target->setText(std::move(result));
        } else {
            commaString = std::move(result);
        }
    }
}

std::string GlobalFunctions::formatted(double value, bool money, bool cents) {
    addCommas({value}, {}, money, cents);
    return commaString;
}

void GlobalFunctions::calculateGameTime(int seconds, platform::DisplayItem& field) {
    field.setText(gameTimeText(seconds));
}

std::string GlobalFunctions::gameTimeText(int seconds) {
    // A clock never shows less than nothing.
    const int shown = std::max(seconds, 0);
    const int rest = shown % 60;
    return std::to_string(shown / 60) + (rest > 9 ? ":" : ":0") + std::to_string(rest);
}

int GlobalFunctions::shuffle() {
    return random_.next() > 0.5 ? 1 : -1;
}

std::string GlobalFunctions::roundedMoney(double dollars) {
    char text[48];
    std::snprintf(text, sizeof text, "$%.2f", dollars);
    return text;
}

}  // namespace util
