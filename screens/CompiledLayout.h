#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/DisplayItem.h"

namespace screens {

// The layout files compiled at build time by tools/compile_layout.py (which describes
// the form): every item with its symbols laid under it, ready to be built without
// reading or resolving any text.
extern const unsigned char kCompiledLayout[];
extern const std::size_t kCompiledLayoutSize;

// Reads a compiled layout in one pass: the strings, the screens and where each
// symbol's item starts; the items are built from the bytes when asked for. The bytes
// must outlive it. Throws std::runtime_error for bytes that are not a whole compiled
// layout of this version.
class CompiledLayout {
  public:
    CompiledLayout(const unsigned char* data, std::size_t size);

    const std::vector<std::string>& screens() const { return screens_; }
    // Each symbol by name, with where its item starts among the items.
    const std::map<std::string, std::size_t, std::less<>>& symbols() const { return symbols_; }
    // The items of the screen's art, back to front: the children of the stage's state
    // for the screen.
    std::vector<platform::ItemPtr> buildScreen(std::size_t screen) const;
    // The item that starts at `offset` among the items.
    platform::ItemPtr buildAt(std::size_t offset) const;

  private:
    // The items built so far in one call of buildAt, by where they start: an item
    // alike to one of them is a copy of it, which shares its states.
    using Built = std::unordered_map<std::size_t, const platform::DisplayItem*>;
    // The item that starts at `offset`; where it ends goes into `end` if given.
    platform::ItemPtr build(std::size_t offset, int depth, Built& built,
                            std::size_t* end = nullptr) const;

    std::string_view items_;
    std::vector<std::string> strings_;
    std::vector<std::string> screens_;
    std::vector<std::size_t> screenArt_;  // where each screen's art starts
    std::map<std::string, std::size_t, std::less<>> symbols_;
};

}  // namespace screens
