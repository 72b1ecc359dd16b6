// Draws one screen of the game into a PNG file, to look at its art without playing:
//   render-screen <screen> <out.png> [setting...] [--size WxH] [--tree]
// The stage is built from the layout files as the game builds it and switched to the
// screen; the settings change it, in the order given; then it is drawn once by the
// game's own renderer onto an offscreen surface of W x H pixels (480 x 800 unless
// given; another shape is letterboxed as in the window).
//
// A setting names an item by its path from the screen, e.g. "popUpWindow/btn/caption",
// then what to change:
//   path@3, path@ready       its state, by number or by name
//   path=visible, =hidden    shown or not
//   path=TEXT                its text, for any other value; "\n" breaks the line. A
//                            text in double quotes is always a text: 'path="hidden"'
//   path#B9CB77, path#none   tinted (drawn as a silhouette of that colour), or not
//   path:alpha=0.2           a number: alpha, x, y, scale, scaleX or scaleY
//   +Symbol@X,Y              a new item made from a layout symbol, on top of all, at
//                            (X, Y); later settings reach it by its name
// Items that belong to a state are found once that state is set, so set states first:
//   render-screen game out.png popUpWindow=visible popUpWindow@noMoves
// --tree prints the items the screen then shows, with their boxes, states and texts.

#include <SDL.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DisplayItem.h"
#include "platform/sdl/SdlRenderer.h"
#include "screens/Layout.h"
#include "tools/png_file.h"

namespace {

using platform::DisplayItem;

const std::filesystem::path kAssets = CRUST_RUSH_ASSET_DIR;

struct Options {
    std::string screen;
    std::filesystem::path out;
    std::vector<std::string> settings;
    int width = static_cast<int>(platform::SdlRenderer::kStageWidth);
    int height = static_cast<int>(platform::SdlRenderer::kStageHeight);
    bool tree = false;
};

Options parseOptions(int argc, char* argv[]) {
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tree") {
            options.tree = true;
        } else if (arg == "--size" && i + 1 < argc) {
            const std::string size = argv[++i];
            if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 ||
                options.width <= 0 || options.height <= 0) {
                throw std::invalid_argument("--size takes WIDTHxHEIGHT, not " + size);
            }
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() < 2) {
        throw std::invalid_argument(
            "usage: render-screen <screen> <out.png> [setting...] [--size WxH] [--tree]");
    }
    options.screen = positional[0];
    options.out = positional[1];
    options.settings.assign(positional.begin() + 2, positional.end());
    return options;
}

bool isPathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/';
}

std::string unescapeText(const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

double parseNumber(const std::string& value, const std::string& setting) {
    std::size_t used = 0;
    double number = 0;
    try {
        number = std::stod(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != value.size())
        throw std::invalid_argument("not a number in " + setting);
    return number;
}

void setState(DisplayItem& item, const std::string& value, const std::string& setting) {
    if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
        const int number = std::stoi(value);
        if (number < 1 || number > item.stateCount()) {
            throw std::invalid_argument(setting + ": the item has " +
                                        std::to_string(item.stateCount()) + " states");
        }
        item.setState(number);
    } else if (!item.setState(value)) {
        throw std::invalid_argument(setting + ": the item has no state " + value);
    }
}

void setProperty(DisplayItem& item, const std::string& value, const std::string& setting) {
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos) throw std::invalid_argument(setting + ": say key=number");
    const std::string key = value.substr(0, equals);
    const double number = parseNumber(value.substr(equals + 1), setting);
    if (key == "alpha") {
        item.setAlpha(number);
    } else if (key == "x") {
        item.setX(number);
    } else if (key == "y") {
        item.setY(number);
    } else if (key == "scale") {
        item.setScale(number);
    } else if (key == "scaleX") {
        item.setScaleX(number);
    } else if (key == "scaleY") {
        item.setScaleY(number);
    } else {
        throw std::invalid_argument(setting + ": no property " + key);
    }
}

void addSymbol(const screens::Layout& layout, DisplayItem& root, const std::string& setting) {
    const std::string spec = setting.substr(1);
    const std::size_t at = spec.find('@');
    double x = 0, y = 0;
    if (at != std::string::npos && std::sscanf(spec.c_str() + at + 1, "%lf,%lf", &x, &y) != 2) {
        throw std::invalid_argument(setting + ": say +Symbol@X,Y");
    }
    platform::ItemPtr item = layout.instantiate(spec.substr(0, at));
    item->setPosition(x, y);
    root.addChild(item);
}

void apply(const screens::Layout& layout, DisplayItem& root, const std::string& setting) {
    if (!setting.empty() && setting[0] == '+') {
        addSymbol(layout, root, setting);
        return;
    }
    std::size_t end = 0;
    while (end < setting.size() && isPathChar(setting[end])) ++end;
    if (end == 0 || end == setting.size()) {
        throw std::invalid_argument(
            "a setting is path@state, path=value, path#tint or "
            "path:key=number, not " +
            setting);
    }
    const std::string path = setting.substr(0, end);
    DisplayItem* item = root.find(path);
    if (!item) throw std::invalid_argument(setting + ": nothing shown is called " + path);
    const char op = setting[end];
    const std::string value = setting.substr(end + 1);
    if (op == '@') {
        setState(*item, value, setting);
    } else if (op == '#') {
        if (value == "none") {
            item->setTint(std::nullopt);
        } else if (value.size() == 6 &&
                   value.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            item->setTint(static_cast<std::uint32_t>(std::stoul(value, nullptr, 16)));
        } else {
            throw std::invalid_argument(setting + ": a tint is RRGGBB or none");
        }
    } else if (op == ':') {
        setProperty(*item, value, setting);
    } else if (op == '=' && (value == "visible" || value == "hidden")) {
        item->setVisible(value == "visible");
    } else if (op == '=') {
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        item->setText(unescapeText(quoted ? value.substr(1, value.size() - 2) : value));
    } else {
        throw std::invalid_argument(setting + ": unknown change '" + std::string(1, op) + "'");
    }
}

void printTree(const DisplayItem& item, int depth) {
    std::printf("%*s%s  (%g, %g, %g x %g)", depth * 2, "",
                item.name().empty() ? "-" : item.name().c_str(), item.x(), item.y(), item.width(),
                item.height());
    if (item.stateCount() > 0) {
        std::printf("  state %d/%d", item.state(), item.stateCount());
        if (!item.stateName().empty()) std::printf(" \"%s\"", item.stateName().c_str());
    }
    if (!item.drawing().empty()) std::printf("  [%s]", item.drawing().c_str());
    if (item.isText()) std::printf("  \"%s\" %g", item.text().c_str(), item.textStyle().size);
    if (!item.visible()) std::printf("  hidden");
    std::printf("\n");
    for (const DisplayItem* child : item.activeChildren()) printTree(*child, depth + 1);
}

// The renderer's output surface as rows of RGB bytes.
std::vector<std::uint8_t> rgbPixels(const SDL_Surface& surface) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(surface.w) * surface.h * 3);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            rgb.push_back(static_cast<std::uint8_t>(row[x] >> 16));
            rgb.push_back(static_cast<std::uint8_t>(row[x] >> 8));
            rgb.push_back(static_cast<std::uint8_t>(row[x]));
        }
    }
    return rgb;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

int run(const Options& options) {
    screens::Layout layout;
    std::string error;
    if (!layout.load(kAssets / "layout", error)) throw std::runtime_error(error);
    platform::ItemPtr root = layout.takeStage();
    if (!root->setState(options.screen)) {
        std::string known;
        for (const std::string& id : layout.screenIds()) known += " " + id;
        throw std::invalid_argument("no screen " + options.screen + "; the screens are:" + known);
    }
    for (const std::string& setting : options.settings) apply(layout, *root, setting);
    if (options.tree) printTree(*root, 0);

    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormat(
        0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    platform::SdlRenderer stage(renderer.get(), kAssets / "art");
    stage.draw(*root);

    if (!tools::writePng(options.out, surface->w, surface->h, rgbPixels(*surface))) {
        throw std::runtime_error("cannot write " + options.out.string());
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        return run(parseOptions(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render-screen: %s\n", e.what());
        return 1;
    }
}
