#include "platform/sdl/SvgDrawing.h"

#include <algorithm>
#include <vector>

extern "C" {
#include "third_party/nanosvg/nanosvg.h"
#include "third_party/nanosvg/nanosvgrast.h"
}

namespace platform {

namespace {

struct RasterizerDeleter {
    void operator()(NSVGrasterizer* r) const { nsvgDeleteRasterizer(r); }
};

}  // namespace

std::unique_ptr<SvgDrawing> SvgDrawing::parse(const std::string& svg) {
    // The parser writes into its input.
    std::vector<char> text(svg.begin(), svg.end());
    text.push_back('\0');
    NSVGimage* image = nsvgParse(text.data(), "px", 96.0f);
    if (!image) return nullptr;
    if (!(image->width > 0 && image->height > 0)) {
        nsvgDelete(image);
        return nullptr;
    }
    return std::unique_ptr<SvgDrawing>(new SvgDrawing(image));
}

SvgDrawing::~SvgDrawing() {
    nsvgDelete(image_);
}

SurfacePtr SvgDrawing::rasterise(int w, int h, int top, int bottom, bool silhouette) const {
    if (w <= 0 || h <= 0 || top < 0 || bottom > h || top >= bottom) return nullptr;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888));
    std::unique_ptr<NSVGrasterizer, RasterizerDeleter> rasterizer(nsvgCreateRasterizer());
    if (!surface || !rasterizer) return nullptr;
    const float scale =
        std::min(static_cast<float>(w) / image_->width, static_cast<float>(h) / image_->height);
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    // The band's first row is row `top` of the whole drawing.
    nsvgRasterize(rasterizer.get(), image_, 0, static_cast<float>(-top), scale, pixels, surface->w,
                  surface->h, surface->pitch);
    // The rasteriser writes R, G, B, A bytes; the renderer blends ARGB words fastest.
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(pixels + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint8* rgba = reinterpret_cast<const Uint8*>(row + x);
            const Uint32 alpha = static_cast<Uint32>(rgba[3]) << 24;
            row[x] = silhouette ? alpha | 0xFFFFFF
                                : alpha | static_cast<Uint32>(rgba[0]) << 16 |
                                      static_cast<Uint32>(rgba[1]) << 8 | rgba[2];
        }
    }
    return surface;
}

}  // namespace platform
