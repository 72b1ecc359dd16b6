/*
 * Turns styled text into SDL textures with SDL_ttf. A request passes from `texture` to the cache,
 * then to the blocks `premake` left, and only then to `makeBlock`, which wraps the text and has
 * `renderBlock` draw its lines into one surface. Only the upload of that surface uses the
 * renderer, so `premake` can do everything before it with none attached. `keyOf` ties the two
 * paths together: both must pass the same text, style, size and box width to meet on one entry.
 */
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/sdl/SdlSurface.h"

namespace platform {

namespace {

// Each open font keeps the letters it has rendered: a day's countdown alone opens a
// font for every size its numbers grow through, and 24 of them held 2 MB.
constexpr std::size_t kMaxOpenFonts = 8;
// The outline's width as a share of the letters' height.
constexpr double kOutlineShare = 0.08;

// Friendly faces first; DejaVu is on nearly every Linux system.
constexpr std::array kBoldFonts = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
constexpr std::array kRegularFonts = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The error code overload makes a path that cannot be examined count as missing instead of
// throwing. The result is empty when no path is a regular file.
template <std::size_t N>
std::string firstExisting(const std::array<const char*, N>& paths) {
    std::error_code error;
    for (const char* path : paths) {
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

SDL_Color colorOf(std::uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            255};
}

// A failed measurement leaves 0, which `wrap` takes as fitting.
int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
    return w;
}

// The lines of the text: split at '\n', then filled word by word up to the width. A
// word wider than the width stands on a line of its own.
std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With `<=`, a text ending in '\n' still gets its last, empty line: "a\n" gives "a" and "".
    // After the final line `start` is size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        std::size_t word = start;
        while (word <= end) {
            std::size_t wordEnd = std::min(text.find(' ', word), end);
            std::string piece = text.substr(word, wordEnd - word);
            std::string candidate = line.empty() ? piece : line + ' ' + piece;
            // The whole candidate is measured, spaces included. An empty line takes any word, so
            // an overlong one cannot loop or leave a blank line before it. A width of 0 or less
            // turns wrapping off, and only '\n' breaks lines.
            if (line.empty() || width <= 0 || widthOf(font, candidate) <= width) {
                line = std::move(candidate);
            } else {
                lines.push_back(std::move(line));
                line = std::move(piece);
            }
            word = wordEnd + 1;
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// The share of a line's spare width that goes to its left: a 120 pixel line in a 200 pixel block
// starts at 0, 40 or 80.
double alignShare(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return 0.0;
        case TextAlign::Center:
            return 0.5;
        case TextAlign::Right:
            return 1.0;
    }
    return 0.5;
}

SdlText::SdlText(SDL_Renderer* renderer)
    : renderer_(renderer),
      ttfReady_(TTF_Init() == 0),
      boldPath_(firstExisting(kBoldFonts)),
      regularPath_(firstExisting(kRegularFonts)),
      cache_(0) {
    if (regularPath_.empty()) regularPath_ = boldPath_;
    if (!ttfReady_ || boldPath_.empty()) {
        std::fprintf(stderr, "crust-rush: no font found, texts are not shown\n");
    }
}

// The fonts must close before TTF_Quit, which runs only to match a TTF_Init that succeeded.
SdlText::~SdlText() {
    cache_.clear();
    closeFonts();
    if (ttfReady_) TTF_Quit();
}

// Every pointer that `font` has returned dangles after this.
void SdlText::closeFonts() {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
}

// The outline is a setting of the open font itself, so it is part of the key: letters and their
// edge use two separate fonts. `fonts_` owns the result. A failure is not remembered, so the next
// call tries again.
TTF_Font* SdlText::font(bool bold, int pixelSize, int outline) {
    FontKey key{bold, pixelSize, outline};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
    if (!opened) return nullptr;
    TTF_SetFontOutline(opened, outline);
    fonts_.emplace(key, opened);
    return opened;
}

// Holds everything that changes the block's pixels; a new style property that does so must be
// added here, or texts would share a wrong texture. The "-" keeps no outline apart from a black
// one, which is "0".
std::string SdlText::keyOf(const std::string& text, const TextStyle& style, int pixelSize,
                           int boxWidth) {
    return text + '\x1f' + std::to_string(pixelSize) + '|' + std::to_string(style.color) + '|' +
           (style.outline ? std::to_string(*style.outline) : "-") + '|' + std::to_string(boxWidth) +
           '|' + std::to_string(static_cast<int>(style.align)) + (style.bold ? "b" : "r");
}

bool SdlText::canShow(const std::string& text, int pixelSize) const {
    return !text.empty() && ttfReady_ && !boldPath_.empty() && pixelSize > 0;
}

SDL_Texture* SdlText::texture(const std::string& text, const TextStyle& style, int pixelSize,
                              int boxWidth) {
    if (!canShow(text, pixelSize)) return nullptr;
    const std::string key = keyOf(text, style, pixelSize, boxWidth);
    if (SDL_Texture* cached = cache_.find(key)) return cached;

    SurfacePtr block;
    if (auto made = premade_.find(key); made != premade_.end()) {
        block = std::move(made->second);
        // The block leaves the map before the upload, so its pixels are freed on return; if the
        // upload fails, the next call renders it afresh.
        premade_.erase(made);
    } else {
        block = makeBlock(text, style, pixelSize, boxWidth);
    }
    SDL_Texture* made = block ? SDL_CreateTextureFromSurface(renderer_, block.get()) : nullptr;
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    return cache_.insert(key, made);
}

// Changes `fonts_` and `premade_` without a lock, so it must not overlap with `texture` on another
// thread.
void SdlText::premake(const std::string& text, const TextStyle& style, int pixelSize,
                      int boxWidth) {
    if (!canShow(text, pixelSize)) return;
    std::string key = keyOf(text, style, pixelSize, boxWidth);
    if (cache_.find(key) || premade_.count(key)) return;
    if (SurfacePtr block = makeBlock(text, style, pixelSize, boxWidth)) {
        premade_.emplace(std::move(key), std::move(block));
    }
}

// The sweep leaves room for the two fonts a block may open, fill and edge: with 6 open they stay,
// with 7 all close. It must come before the first `font` call, since `fill` is used until the
// block is done.
SurfacePtr SdlText::makeBlock(const std::string& text, const TextStyle& style, int pixelSize,
                              int boxWidth) {
    // Fonts of sizes no longer shown are let go in one sweep, never while in use.
    if (fonts_.size() + 2 > kMaxOpenFonts) closeFonts();
    TTF_Font* fill = font(style.bold, pixelSize, 0);
    if (!fill) return nullptr;
    return SurfacePtr(renderBlock(wrap(fill, text, boxWidth), style, pixelSize, boxWidth));
}

SDL_Surface* SdlText::renderBlock(const std::vector<std::string>& lines, const TextStyle& style,
                                  int pixelSize, int boxWidth) {
    // At 24 pixels 1.92 rounds to 2; at 5 pixels 0.4 would round to 0, so the minimum of 1 keeps
    // the outline visible.
    const int outline =
        style.outline ? std::max(1, static_cast<int>(std::lround(pixelSize * kOutlineShare))) : 0;
    TTF_Font* fill = font(style.bold, pixelSize, 0);
    TTF_Font* edge = outline ? font(style.bold, pixelSize, outline) : nullptr;
    if (!fill || (outline && !edge)) return nullptr;

    // Each line as one surface: the outline underneath, the letters on top.
    std::vector<SurfacePtr> rendered;
    int widest = 0;
    for (const std::string& line : lines) {
        SurfacePtr letters(line.empty()
                               ? nullptr
                               : TTF_RenderUTF8_Blended(fill, line.c_str(), colorOf(style.color)));
        if (letters && edge) {
            SurfacePtr under(TTF_RenderUTF8_Blended(edge, line.c_str(), colorOf(*style.outline)));
            if (under) {
                // The outlined rendering is larger by `outline` on each side, so this offset
                // centres the letters in it. If it could not be rendered, the plain letters stand
                // in.
                SDL_Rect at{outline, outline, letters->w, letters->h};
                SDL_SetSurfaceBlendMode(letters.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(letters.get(), nullptr, under.get(), &at);
                letters = std::move(under);
            }
        }
        if (letters) widest = std::max(widest, letters->w);
        // Empty or failed lines are stored as null, so that the index still gives the row and a
        // blank line keeps its height.
        rendered.push_back(std::move(letters));
    }
    if (widest == 0) return nullptr;

    const int lineHeight = TTF_FontHeight(fill) + 2 * outline;
    const int pitch = std::max(TTF_FontLineSkip(fill), lineHeight);
    const int width = std::max(boxWidth, widest);
    // The last line adds its own height, not a pitch: with height 28, line skip 29 and no outline,
    // three lines take 2 * 29 + 28 = 86 pixels.
    const int height = pitch * (static_cast<int>(rendered.size()) - 1) + lineHeight;
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    const double share = alignShare(style.align);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        if (!rendered[i]) continue;
        SDL_Rect at{static_cast<int>(std::lround((width - rendered[i]->w) * share)),
                    static_cast<int>(i) * pitch, rendered[i]->w, rendered[i]->h};
        // Copied as they are: blending onto the clear block would darken the edges.
        SDL_SetSurfaceBlendMode(rendered[i].get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(rendered[i].get(), nullptr, block, &at);
    }
    return block;
}

}  // namespace platform
