#include "platform/StoreText.h"

#include <algorithm>
#include <set>
#include <string>

namespace platform {
namespace {

using Json = nlohmann::json;

// A character that JSON cannot hold as it stands, written as the replacement character.
constexpr std::string_view kReplacement = "\\ufffd";
// Numbers whose first digit stands for this power of ten or more may not fit a double.
constexpr long long kLargestDoublePower = 308;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The UTF-16 unit written as four hex digits at `at`, if there are four.
std::optional<unsigned> hexUnit(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    unsigned unit = 0;
    for (char c : text.substr(at, 4)) {
        const int digit = isDigit(c)               ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
        if (digit < 0) return std::nullopt;
        unit = unit * 16 + static_cast<unsigned>(digit);
    }
    return unit;
}

bool isHighSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF).
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    }
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (byte < (k == 1 ? lo : 0x80) || byte > (k == 1 ? hi : 0xBF)) return 0;
    }
    return length;
}

// Copies the text literal that opens at `at` (its quote), with each lone surrogate
// escape and each byte that is not UTF-8 replaced; returns where the literal ends.
std::size_t mendString(std::string_view text, std::size_t at, std::string& out) {
    out += text[at++];
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            out += c;
            return at + 1;
        }
        if (c == '\\' && text.substr(at + 1, 1) == "u") {
            const std::optional<unsigned> unit = hexUnit(text, at + 2);
            if (unit && isHighSurrogate(*unit)) {
                const bool paired = text.substr(at + 6, 2) == "\\u";
                const std::optional<unsigned> low = paired ? hexUnit(text, at + 8) : std::nullopt;
                const bool whole = low && isLowSurrogate(*low);
                out += whole ? text.substr(at, 12) : kReplacement;
                at += whole ? 12 : 6;
                continue;
            }
            if (unit && isLowSurrogate(*unit)) {
                out += kReplacement;
                at += 6;
                continue;
            }
        }
        if (c == '\\') {  // any other escape stands, with the character it escapes
            out += text.substr(at, 2);
            at += 2;
            continue;
        }
        const std::size_t length = static_cast<unsigned char>(c) < 0x80 ? 1 : utf8Length(text, at);
        out += length > 0 ? text.substr(at, length) : kReplacement;
        at += std::max<std::size_t>(length, 1);
    }
    return at;
}

// Whether the token is a number as JSON writes it: -?(0|[1-9]d*)(.d+)?([eE][+-]?d+)?
bool isJsonNumber(std::string_view token) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < token.size() && isDigit(token[i])) ++i;
        return i > from;
    };
    if (i < token.size() && token[i] == '-') ++i;
    if (i < token.size() && token[i] == '0') {
        ++i;
    } else if (i >= token.size() || token[i] == '0' || !digits()) {
        return false;
    }
    if (i < token.size() && token[i] == '.' && (++i, !digits())) return false;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == token.size();
}

// The power of ten that a well-formed number's first significant digit stands for
// (0 for a zero), saturating far beyond any double.
long long leadingPower(std::string_view number) {
    std::size_t i = number[0] == '-' ? 1 : 0;
    long long wholeDigits = 0, zerosAfterPoint = 0;
    bool significant = false;
    for (; i < number.size() && isDigit(number[i]); ++i) {
        significant = significant || number[i] != '0';
        if (significant) ++wholeDigits;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && isDigit(number[i]); ++i) {
            if (significant) continue;
            significant = number[i] != '0';
            if (!significant) ++zerosAfterPoint;
        }
    }
    if (!significant) return 0;
    long long power = wholeDigits > 0 ? wholeDigits - 1 : -(zerosAfterPoint + 1);
    if (i < number.size()) {  // the exponent
        ++i;
        const bool negative = number[i] == '-';
        if (number[i] == '-' || number[i] == '+') ++i;
        long long exponent = 0;
        for (; i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1LL << 40);
        power += negative ? -exponent : exponent;
    }
    return power;
}

// A number the parser would refuse as out of range becomes null; a number too small
// for a double reads as the parser reads it (zero, or nearly).
bool overflows(std::string_view token) {
    return isJsonNumber(token) && leadingPower(token) >= kLargestDoublePower &&
           Json::parse(token, nullptr, false).is_discarded();
}

// The text with every value that would fail the whole parse on its own mended.
std::string mended(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto numberChar = [](char c) {
        return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            at = mendString(text, at, out);
        } else if (isDigit(c) || c == '-') {
            std::size_t end = at;
            while (end < text.size() && numberChar(text[end])) ++end;
            const std::string_view token = text.substr(at, end - at);
            out += overflows(token) ? "null" : token;
            at = end;
        } else {
            out += c;
            ++at;
        }
    }
    return out;
}

}  // namespace

std::optional<nlohmann::json> parseStoreText(std::string_view text) {
    // The parser is not recursive; values nested too deep are dropped as they are
    // read, and their keys after it.
    std::string key;
    std::set<std::string> tooDeep;
    const Json::parser_callback_t keep = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key) key = parsed.get<std::string>();
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (!opens || depth <= kMostStoreNesting) return true;
        tooDeep.insert(key);
        return false;
    };
    Json values = Json::parse(mended(text), keep, false);
    if (!values.is_object()) return std::nullopt;
    for (const std::string& name : tooDeep) values.erase(name);
    return values;
}

}  // namespace platform
