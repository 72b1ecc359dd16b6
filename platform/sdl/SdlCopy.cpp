#include "platform/sdl/SdlCopy.h"

#include <cmath>

namespace platform {

SDL_Rect SdlCopy::pixels() const {
    const long left = std::lround(rect.x), top = std::lround(rect.y);
    return {static_cast<int>(left), static_cast<int>(top),
            static_cast<int>(std::lround(rect.x + rect.w) - left),
            static_cast<int>(std::lround(rect.y + rect.h) - top)};
}

bool SdlCopy::showsAs(const SdlCopy& other) const {
    const SDL_Rect a = pixels(), b = other.pixels();
    return texture == other.texture && serial == other.serial && a.x == b.x && a.y == b.y &&
           a.w == b.w && a.h == b.h && flip == other.flip && alpha == other.alpha &&
           tint == other.tint && blend == other.blend && scaleMode == other.scaleMode &&
           source == other.source;
}

bool SdlCopy::overlaps(const SdlCopy& other) const {
    const SDL_Rect a = pixels(), b = other.pixels();
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

void SdlCopy::draw(SDL_Renderer* renderer, float dx, float dy) const {
    if (tint) {
        SDL_SetTextureColorMod(texture, static_cast<Uint8>(*tint >> 16),
                               static_cast<Uint8>(*tint >> 8), static_cast<Uint8>(*tint));
    }
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, scaleMode);
    const SDL_FRect moved{rect.x + dx, rect.y + dy, rect.w, rect.h};
    SDL_RenderCopyExF(renderer, texture, nullptr, &moved, 0, nullptr, flip);
}

}  // namespace platform
