#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

// One texture copy of a frame, as the output's whole pixels show it.
struct SdlCopy {
    SDL_Texture* texture;
    // The texture's number from its cache: a texture made again, at the address of one
    // destroyed or not, may hold other pixels (another size, a sharper raster).
    std::uint64_t serial;
    std::size_t source;  // a hash of the drawing or the text, as the two caches count apart
    SDL_FRect rect;
    SDL_RendererFlip flip;
    Uint8 alpha;
    std::optional<std::uint32_t> tint;
    SDL_BlendMode blend;
    SDL_ScaleMode scaleMode;

    // The output pixels it covers, wholly or in part.
    SDL_Rect pixels() const;
    // Whether it puts the same pixels in the same place as `other`.
    bool showsAs(const SdlCopy& other) const;
    // Whether the two cover some pixel in common.
    bool overlaps(const SdlCopy& other) const;
    // Draws it onto the renderer's target, moved by (dx, dy) pixels.
    void draw(SDL_Renderer* renderer, float dx = 0, float dy = 0) const;
};

}  // namespace platform
