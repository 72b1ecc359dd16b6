/*
 * Turns numbers into the text shown on screen. addCommas does the main work: it splits the decimal
 * text at the point, groups the whole part, and puts the sign of money and the cents back around
 * it. Its result goes to a text field or to commaString, through which formatted returns it.
 */
#include "util/GlobalFunctions.h"

#include <algorithm>
#include <string_view>

#include "util/NumberText.h"

namespace util {

namespace {

// "1234567" -> "1,234,567"; a leading minus stays in front of the groups.
std::string withThousands(std::string_view text) {
    std::string result;
    if (!text.empty() && text.front() == '-') {
        result += '-';
        text.remove_prefix(1);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The digits still to come decide: for "1234567" commas go in at i = 1 and i = 4, with 6
        // and 3 left. The text must have no fraction, whose digits would be counted too.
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
        std::string text = centsSafeText(values[i]);
        if (money) {
            std::erase_if(text, [](char c) { return !((c >= '0' && c <= '9') || c == '.'); });
        }

        const std::size_t point = text.find('.');
        std::string centsPart;
        if (cents) {
            // Cuts to the point and two digits: "92.11900000" gives ".11". Text from 1e15 on may
            // have no point, or one decimal, which gets its zero below.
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
    // With no targets the text lands in commaString, replacing what was there.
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
    // Minutes are not carried into hours: 3725 seconds give "62:05".
    return std::to_string(shown / 60) + (rest > 9 ? ":" : ":0") + std::to_string(rest);
}

int GlobalFunctions::shuffle() {
    return random_.next() > 0.5 ? 1 : -1;
}

std::string GlobalFunctions::roundedMoney(double dollars) {
    // Unlike addCommas this rounds: 1234.567 gives "$1234.57", not "$1,234.56".
    return "$" + fixedText(dollars, 2);
}

}  // namespace util
