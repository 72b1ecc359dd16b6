#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/DisplayItem.h"
#include "platform/sdl/SdlTextureCache.h"

namespace platform {

// Where a line sits in a wider box: the share of the spare width left of it.
double alignShare(TextAlign align);

// Text boxes as textures, rendered with SDL_ttf at the pixel size they are shown at:
// lines split at '\n' and wrapped at spaces to the box width, aligned as the style
// says, with an optional outline. Uses the first font found of a short list.
class SdlText {
  public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // The text in a box `boxWidth` pixels wide (wider only when a word does not fit),
    // with letters `pixelSize` pixels high; nullptr for an empty text or without a font.
    SDL_Texture* texture(const std::string& text, const TextStyle& style, int pixelSize,
                         int boxWidth);
    // The textures made so far.
    SdlTextureCache& textures() { return cache_; }

  private:
    using FontKey = std::tuple<bool, int, int>;  // bold, pixel size, outline width
    TTF_Font* font(bool bold, int pixelSize, int outline);
    void closeFonts();
    SDL_Surface* renderBlock(const std::vector<std::string>& lines, const TextStyle& style,
                             int pixelSize, int boxWidth);

    SDL_Renderer* renderer_;
    bool ttfReady_;
    std::string boldPath_, regularPath_;
    std::map<FontKey, TTF_Font*> fonts_;
    SdlTextureCache cache_;
};

}  // namespace platform
