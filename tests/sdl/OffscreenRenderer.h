#pragma once

#include <SDL.h>

#include <cstdint>

namespace testing_support {

// A software renderer drawing into a plain surface, so a test needs no display.
class OffscreenRenderer {
  public:
    OffscreenRenderer(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~OffscreenRenderer() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    // The colour at a pixel as 0xRRGGBB.
    std::uint32_t rgb(int x, int y) const {
        auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }

    // Paints the area over whatever was drawn there, as a stranger to the renderer.
    void paint(const SDL_Rect& area, std::uint32_t rgb) {
        SDL_FillRect(surface_, &area, 0xFF000000 | rgb);
    }

    // How many pixels of the area are not of the colour.
    int countOther(const SDL_Rect& area, std::uint32_t color) const {
        int count = 0;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) count += rgb(x, y) != color;
        }
        return count;
    }

  private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace testing_support
