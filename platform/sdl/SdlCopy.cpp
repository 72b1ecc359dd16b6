#include "platform/sdl/SdlCopy.h"

#include <cmath>

namespace platform {

SDL_Rect SdlCopy::pixels() const {
    // A copy at a fraction of a pixel (an item whose scale is changing) is blended into
    // the pixels it partly covers too.
    const auto left = static_cast<int>(std::floor(rect.x)),
               top = static_cast<int>(std::floor(rect.y));
    return {left, top, static_cast<int>(std::ceil(rect.x + rect.w)) - left,
            static_cast<int>(std::ceil(rect.y + rect.h)) - top};
}

bool SdlCopy::showsAs(const SdlCopy& other) const {
    // The rectangles exactly: one at a fraction of a pixel does not show as the one
    // rounded to whole pixels that the same texture lands on once its scale settles.
    return texture == other.texture && serial == other.serial && rect.x == other.rect.x &&
           rect.y == other.rect.y && rect.w == other.rect.w && rect.h == other.rect.h &&
           flip == other.flip && alpha == other.alpha && tint == other.tint &&
           blend == other.blend && scaleMode == other.scaleMode && source == other.source;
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
