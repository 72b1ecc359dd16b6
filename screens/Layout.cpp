/*
 * Turns descriptions of screens into trees of display items, read either from JSON files or from
 * compiled bytes. Loading from files gathers the symbols and screen art first and builds the stage
 * last, while loading compiled sets up the same root and states but can leave later screens to be
 * filled in afterwards. For JSON, an item's chain of symbols is merged into one description, the
 * item is made from it, and its children follow by recursion. Single items are made later by
 * cloning cached prototypes. Whether compiled_ is set decides where symbols are looked up, so each
 * way of loading clears the other's tables.
 */
#include "screens/Layout.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace screens {

namespace {

using nlohmann::json;
using platform::DisplayItem;
using platform::ItemPtr;

constexpr int kMaxDepth = 32;  // guards against a symbol that contains itself

// Reads "#RRGGBB" as one number with red in the high byte: "#7FA866" gives 0x7FA866.
std::uint32_t parseColour(const json& value) {
    std::string text = value.get<std::string>();
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error("bad colour " + text);
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // Parsed from memory: the parser reads a stream a character at a time.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        // The parser's message says where in the text it stopped but not in which file, so the
        // path is put in front.
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

// The symbol's description with the instance's keys laid over it.
json overlay(const json& symbol, const json& instance) {
    json merged = symbol;
    for (auto it = instance.begin(); it != instance.end(); ++it) {
        // The symbol's content is already in merged, so its name is dropped; children may still
        // name symbols, which are resolved when build reaches them.
        if (it.key() == "symbol") continue;
        // Children add up instead of replacing: a symbol with [a, b] and an instance with [c] give
        // a, b, c. States have no such rule, so an instance that lists states replaces the whole
        // list.
        if (it.key() == "children" && merged.contains("children")) {
            for (const auto& child : it.value()) merged["children"].push_back(child);
        } else if (it.key() == "text" && merged.contains("text") && it.value().is_object()) {
            // Merged key by key, so an instance that gives only a "value" keeps the symbol's size
            // and colour.
            merged["text"].update(it.value());
        } else {
            merged[it.key()] = it.value();
        }
    }
    return merged;
}

void applyText(DisplayItem& item, const json& spec) {
    platform::TextStyle style;
    style.size = spec.value("size", style.size);
    if (spec.contains("color")) style.color = parseColour(spec["color"]);
    std::string align = spec.value("align", std::string("center"));
    // A missing align, or one that is neither "left" nor "right", is centred.
    style.align = align == "left"    ? platform::TextAlign::Left
                  : align == "right" ? platform::TextAlign::Right
                                     : platform::TextAlign::Center;
    style.bold = spec.value("bold", style.bold);
    if (spec.contains("outline")) style.outline = parseColour(spec["outline"]);
    item.setTextStyle(style);
    item.setText(spec.value("value", std::string()));
}

}  // namespace

bool Layout::load(const std::filesystem::path& folder, std::string& error) {
    try {
        screens_.clear();
        screenArt_.clear();
        symbols_.clear();
        // Must be emptied here, because symbol lookups prefer the compiled layout whenever there
        // is one.
        compiled_.reset();
        prototypes_.clear();
        // Symbols share one name space: a name two files define is a mistake that
        // would let the later file's art replace the earlier's everywhere.
        std::map<std::string, std::string> symbolFile;
        auto addSymbols = [this, &symbolFile](const json& file, const std::string& fileName) {
            if (!file.contains("symbols")) return;
            for (auto it = file["symbols"].begin(); it != file["symbols"].end(); ++it) {
                // emplace leaves an existing entry alone, so on a duplicate where->second still
                // names the file that defined the symbol first.
                auto [where, added] = symbolFile.emplace(it.key(), fileName);
                if (!added) {
                    throw std::runtime_error("symbol " + it.key() + " is defined in both " +
                                             where->second + " and " + fileName);
                }
                symbols_[it.key()] = it.value();
            }
        };
        addSymbols(readJson(folder / "symbols.json"), "symbols.json");
        // Art made at run time by one part of the game (the board, the effects) keeps
        // its symbols in a file of its own.
        std::vector<std::filesystem::path> symbolFiles;
        if (std::filesystem::is_directory(folder / "symbols")) {
            for (const auto& entry : std::filesystem::directory_iterator(folder / "symbols")) {
                if (entry.path().extension() == ".json") symbolFiles.push_back(entry.path());
            }
        }
        // Directory order is unspecified; sorting makes a duplicate name report the same two files
        // in the same order everywhere.
        std::sort(symbolFiles.begin(), symbolFiles.end());
        for (const auto& file : symbolFiles) {
            addSymbols(readJson(file), "symbols/" + file.filename().string());
        }
        const json order = readJson(folder / "screens.json");
        for (const auto& id : order.at("screens")) {
            std::string name = id.get<std::string>();
            json art = readJson(folder / (name + ".json"));
            addSymbols(art, name + ".json");
            screenArt_[name] = art.value("children", json::array());
            screens_.push_back(name);
        }
        // Built only after every file is read, so a screen may use a symbol that a later screen's
        // file defines.
        stage_ = buildStage();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

bool Layout::loadCompiled(std::string& error, bool openingOnly) {
    try {
        screenArt_.clear();
        symbols_.clear();
        prototypes_.clear();
        compiled_.emplace(kCompiledLayout, kCompiledLayoutSize);
        screens_ = compiled_->screens();
        // As buildStage makes it: the root with a state for each screen.
        stage_ = DisplayItem::create("root");
        // Every screen gets its state now, even if its art comes later, so state numbers and names
        // don't change when the rest is built.
        for (const std::string& id : screens_) stage_->addState(id);
        screensBuilt_ = 0;
        buildScreens(*stage_, openingOnly ? 1 : screens_.size());
        return true;
    } catch (const std::exception& e) {
        // If building a screen throws, the bytes were already accepted; dropping them keeps symbol
        // lookups from using a layout reported as failed.
        compiled_.reset();
        error = e.what();
        return false;
    }
}

void Layout::buildRemainingScreens(DisplayItem& stage) {
    // Does nothing for a layout read from files or once all screens are built, so a repeated call
    // is harmless.
    if (!compiled_ || screensBuilt_ == screens_.size()) return;
    std::vector<DisplayItem*> since;  // put on the stage meanwhile, such as a banner
    stage.firstOfAllChildren([&](DisplayItem& child, int state) -> DisplayItem* {
        // Screen art is added under states 1 and up, so a child under state 0 was put there by
        // other code.
        if (state == 0) since.push_back(&child);
        return nullptr;
    });
    buildScreens(stage, screens_.size());
    // The new art was added in front of these items, so each is raised again. They were collected
    // beforehand because raising changes the order of the children.
    for (DisplayItem* item : since) item->bringToFront();
}

// Carries on from screensBuilt_, which counts finished screens. Screen index 0 belongs to state 1,
// so after an opening-only load the next call starts with index 1 in state 2. Needs compiled_ to
// be set.
void Layout::buildScreens(DisplayItem& stage, std::size_t upTo) {
    for (; screensBuilt_ < upTo; ++screensBuilt_) {
        const int state = static_cast<int>(screensBuilt_) + 1;
        for (ItemPtr& item : compiled_->buildScreen(screensBuilt_)) {
            stage.addChild(std::move(item), state);
        }
    }
}

bool Layout::hasSymbol(const std::string& name) const {
    return compiled_ ? compiled_->symbols().count(name) > 0 : symbols_.count(name) > 0;
}

// Both sources are ordered maps, so the names come out sorted either way.
std::vector<std::string> Layout::symbolNames() const {
    std::vector<std::string> names;
    if (compiled_) {
        for (const auto& [name, offset] : compiled_->symbols()) names.push_back(name);
    } else {
        for (const auto& [name, spec] : symbols_) names.push_back(name);
    }
    return names;
}

ItemPtr Layout::takeStage() {
    // Only buildStage reads the screens' art; symbols_ stays, since instantiate still needs it.
    screenArt_.clear();
    return std::move(stage_);
}

ItemPtr Layout::buildStage() const {
    ItemPtr root = DisplayItem::create("root");
    for (const auto& id : screens_) {
        int state = root->addState(id);
        buildChildren(*root, screenArt_.at(id), state, 0);
    }
    return root;
}

// The first request for a symbol builds a prototype, which stays in the cache while callers get
// clones. A build that throws stores nothing, so the next request tries again.
ItemPtr Layout::instantiate(const std::string& symbol) const {
    auto found = prototypes_.find(symbol);
    if (found == prototypes_.end()) {
        ItemPtr prototype;
        if (compiled_) {
            prototype = compiled_->buildAt(compiled_->symbols().at(symbol));
        } else {
            // An item that names only the symbol takes the same path through resolve and build as
            // one in a layout file.
            prototype = build(json{{"symbol", symbol}}, 0);
        }
        found = prototypes_.emplace(symbol, std::move(prototype)).first;
    }
    return found->second->clone();
}

void Layout::buildChildren(DisplayItem& item, const json& list, int state, int depth) const {
    for (const auto& spec : list) item.addChild(build(spec, depth + 1), state);
}

json Layout::resolve(const json& given, int depth) const {
    // Ends both kinds of loop: a symbol based on itself goes one deeper with each resolve, and one
    // that holds itself as a child goes one deeper with each buildChildren. Any loop must pass
    // through a symbol's name, so checking here is enough.
    if (depth > kMaxDepth) throw std::runtime_error("layout nested too deeply");
    if (!given.contains("symbol")) return given;
    const std::string& name = given["symbol"].get_ref<const std::string&>();
    auto found = symbols_.find(name);
    if (found == symbols_.end()) throw std::out_of_range("unknown symbol " + name);
    // The deepest symbol is laid down first and the nearest description wins: if B has x 5 and w
    // 10, A is based on B with x 7, and the item uses A with x 9, the result has x 9 and w 10.
    return overlay(resolve(found->second, depth + 1), given);
}

ItemPtr Layout::build(const json& given, int depth) const {
    // An item that names no symbol is read where it stands, not copied.
    json resolved;
    if (given.contains("symbol")) resolved = resolve(given, depth);
    // Binds a reference without copying; resolved is declared outside the if so that it lives as
    // long as spec.
    const json& spec = given.contains("symbol") ? resolved : given;
    ItemPtr item = DisplayItem::create(spec.value("name", std::string()));
    item->setPosition(spec.value("x", 0.0), spec.value("y", 0.0));
    item->setBaseSize(spec.value("w", 0.0), spec.value("h", 0.0));
    if (spec.contains("scale")) item->setScale(spec["scale"].get<double>());
    if (spec.contains("scaleX")) item->setScaleX(spec["scaleX"].get<double>());
    if (spec.contains("scaleY")) item->setScaleY(spec["scaleY"].get<double>());
    item->setAlpha(spec.value("alpha", 1.0));
    item->setVisible(spec.value("visible", true));
    item->setDrawing(spec.value("drawing", std::string()));
    if (spec.contains("tint")) item->setTint(parseColour(spec["tint"]));
    item->setTakesTouches(spec.value("touches", true));
    item->setChildrenTakeTouches(spec.value("childrenTouches", true));
    if (spec.contains("text")) applyText(*item, spec["text"]);

    // State 0 holds the children that belong to no particular state; those of a state go under the
    // number addState returns.
    if (spec.contains("children")) buildChildren(*item, spec["children"], 0, depth);
    if (spec.contains("states")) {
        for (const auto& st : spec["states"]) {
            int n =
                item->addState(st.value("name", std::string()), st.value("drawing", std::string()));
            if (st.contains("children")) buildChildren(*item, st["children"], n, depth);
        }
    }
    // Comes after the states are added, since a name can only be found among existing ones. An
    // unknown name is an error that tells which item asked for it.
    if (spec.contains("state")) {
        const json& s = spec["state"];
        if (s.is_number_integer()) {
            item->setState(s.get<int>());
        } else if (!item->setState(s.get<std::string>())) {
            throw std::runtime_error("item " + item->name() + " has no state " +
                                     s.get<std::string>());
        }
    }
    return item;
}

}  // namespace screens
