#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/DisplayItem.h"
#include "platform/sdl/SdlSurface.h"
#include "platform/sdl/SdlTextureCache.h"

namespace platform {

// Where a line sits in a wider box: the share of the spare width left of it.
double alignShare(TextAlign align);

// Text boxes as textures, rendered with SDL_ttf at the pixel size they are shown at:
// lines split at '\n' and wrapped at spaces to the box width, aligned as the style
// says, with an optional outline. Uses the first font found of a short list.
class SdlText {
  public:
    // The renderer may come later, by `attach`.
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Textures are made on this renderer from now on.
    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }

    // The text in a box `boxWidth` pixels wide (wider only when a word does not fit),
    // with letters `pixelSize` pixels high; nullptr for an empty text or without a font.
    SDL_Texture* texture(const std::string& text, const TextStyle& style, int pixelSize,
                         int boxWidth);
    // Renders the text now, with no renderer attached and on any thread, for a later
    // `texture` to upload: the first frame's texts are made while the window opens.
    void premake(const std::string& text, const TextStyle& style, int pixelSize, int boxWidth);
    // Forgets what was made ahead and not asked for.
    void dropPremade() { premade_.clear(); }
    // The textures made so far.
    SdlTextureCache& textures() { return cache_; }
    // The text as the surface its texture is made from (for checks of where the
    // letters land); nullptr for an empty text or without a font.
    SurfacePtr makeBlock(const std::string& text, const TextStyle& style, int pixelSize,
                         int boxWidth);

  private:
    using FontKey = std::tuple<bool, int, int>;  // bold, pixel size, outline width
    TTF_Font* font(bool bold, int pixelSize, int outline);
    void closeFonts();
    static std::string keyOf(const std::string& text, const TextStyle& style, int pixelSize,
                             int boxWidth);
    bool canShow(const std::string& text, int pixelSize) const;
    SDL_Surface* renderBlock(const std::vector<std::string>& lines, const TextStyle& style,
                             int pixelSize, int boxWidth);

    SDL_Renderer* renderer_;
    bool ttfReady_;
    std::string boldPath_, regularPath_;
    std::map<FontKey, TTF_Font*> fonts_;
    std::unordered_map<std::string, SurfacePtr> premade_;  // by cache key
    SdlTextureCache cache_;
};

}  // namespace platform
