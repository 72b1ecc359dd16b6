#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DisplayItem.h"
#include "screens/CompiledLayout.h"

namespace screens {

// The description of every screen's art, read from the layout files: where each
// drawn item sits, its size, name, states, children and the drawing each state
// shows. Code fills texts and attaches handlers; it never places art itself.
//
// Files in the layout folder:
//   screens.json   {"screens": ["intro", "menu", ...]}: the stage's states, in order
//   <screen>.json  {"children": [item, ...], "symbols": {...}}: one screen's art
//   symbols.json   {"symbols": {"name": item, ...}}: art used on many screens
//   symbols/*.json the same, for art that one part of the game creates at run time
// Symbols share one name space across the files: a name that two files define fails
// the load, naming both files.
// An item: {"name", "x", "y", "w", "h", "scale", "scaleX", "scaleY", "alpha",
//   "visible", "drawing", "tint": "#RRGGBB", "touches", "childrenTouches",
//   "text": {"value", "size", "color", "align", "bold", "outline"},
//   "children": [item...], "states": [{"name", "drawing", "children"}...],
//   "state": number or name, "symbol": name (start from that symbol; keys given
//   here replace the symbol's, children given here are added on top of its own)}.
class Layout {
  public:
    // Reads every layout file; on failure returns false and says why in `error`.
    bool load(const std::filesystem::path& folder, std::string& error);
    // The same layout, compiled from the files when the game was built: no text is
    // read or resolved, and a symbol's item is built from its compiled form when it
    // is first instantiated. The game starts from this one, with the art of its first
    // screen alone (openingOnly), so that the opening shows the sooner.
    bool loadCompiled(std::string& error, bool openingOnly = false);
    // Adds the art of the screens not built yet to the stage taken after loading
    // with openingOnly, behind what has been put on the stage since: the stage is then
    // as if every screen had been built at once.
    void buildRemainingScreens(platform::DisplayItem& stage);

    const std::vector<std::string>& screenIds() const { return screens_; }
    bool hasSymbol(const std::string& name) const;
    std::vector<std::string> symbolNames() const;

    // The stage: a root item with one state per screen, each carrying its art. It is
    // built while loading and handed over once; the screens' description goes with it.
    platform::ItemPtr takeStage();
    // A new item made from a symbol (throws std::out_of_range for an unknown one, and
    // std::exception for a mistake in its description). Each symbol is built from its
    // description once; every item after that is a copy of the first.
    platform::ItemPtr instantiate(const std::string& symbol) const;

  private:
    // The description with its symbol (and that symbol's own, and so on) laid under it.
    nlohmann::json resolve(const nlohmann::json& spec, int depth) const;
    platform::ItemPtr build(const nlohmann::json& spec, int depth) const;
    platform::ItemPtr buildStage() const;
    void buildChildren(platform::DisplayItem& item, const nlohmann::json& list, int state,
                       int depth) const;

    std::vector<std::string> screens_;
    std::map<std::string, nlohmann::json> screenArt_;
    std::map<std::string, nlohmann::json> symbols_;
    platform::ItemPtr stage_;
    std::optional<CompiledLayout> compiled_;  // when loaded compiled, the symbols are there
    std::size_t screensBuilt_ = 0;            // of the compiled layout's, in order
    void buildScreens(platform::DisplayItem& stage, std::size_t upTo);
    mutable std::map<std::string, platform::ItemPtr> prototypes_;
};

}  // namespace screens
