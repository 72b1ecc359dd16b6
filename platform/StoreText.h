#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// How deep a store's values may nest: a key's value, a list in it, and so on. The
// game's own keys nest two lists deep; a value nested deeper is dropped with its
// key as it is read, so nothing ever recurses deeper than this over the store.
inline constexpr int kMostStoreNesting = 16;

// The values of a store file's text: a JSON object, or nothing when the text is not
// one. A value the parser would refuse on its own (a number beyond the double range,
// a lone UTF-16 surrogate, a byte that is not UTF-8 in a text) costs only its own
// key: the number reads as null, the bad character as U+FFFD, so the key's reader
// refuses that value and the other keys load as stored. A key whose value nests
// deeper than kMostStoreNesting is left out.
std::optional<nlohmann::json> parseStoreText(std::string_view text);

}  // namespace platform
