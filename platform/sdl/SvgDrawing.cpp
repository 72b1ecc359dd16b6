/*
 * Turns SVG text into a parsed nanosvg image, and that image into rows of ARGB pixels. A drawing
 * comes from parse and owns its image until it is destroyed. rasterise makes a surface of the
 * band's size and fills it through rasteriseInto, which scales the drawing, shifts it up to the
 * band and reorders the colour bytes. Each call makes its own rasteriser, whose working memory
 * cannot be shared between threads.
 */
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
    // The parser takes a C string, so the copy needs its closing zero.
    text.push_back('\0');
    NSVGimage* image = nsvgParse(text.data(), "px", 96.0f);
    if (!image) return nullptr;
    // Written as a negated test so that a NaN size is refused too; rasteriseInto divides by both
    // sizes.
    if (!(image->width > 0 && image->height > 0)) {
        nsvgDelete(image);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<SvgDrawing>(new SvgDrawing(image));
}

SvgDrawing::~SvgDrawing() {
    nsvgDelete(image_);
}

SurfacePtr SvgDrawing::rasterise(int w, int h, int top, int bottom, bool silhouette) const {
    if (w <= 0 || h <= 0 || top < 0 || bottom > h || top >= bottom) return nullptr;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    rasteriseInto(static_cast<unsigned char*>(surface->pixels), surface->pitch, w, h, top, bottom,
                  silhouette);
    return surface;
}

bool SvgDrawing::rasteriseInto(unsigned char* pixels, int pitch, int w, int h, int top, int bottom,
                               bool silhouette) const {
    if (w <= 0 || h <= 0 || top < 0 || bottom > h || top >= bottom) return false;
    std::unique_ptr<NSVGrasterizer, RasterizerDeleter> rasterizer(nsvgCreateRasterizer());
    if (!rasterizer) return false;
    // The smaller ratio keeps the whole drawing inside: a 100 x 50 drawing in 200 x 200 pixels
    // gets min(2, 4) = 2, fills the top 100 rows and leaves the rest transparent.
    const float scale =
        std::min(static_cast<float>(w) / image_->width, static_cast<float>(h) / image_->height);
    // The band's first row is row `top` of the whole drawing.
    nsvgRasterize(rasterizer.get(), image_, 0, static_cast<float>(-top), scale, pixels, w,
                  bottom - top, pitch);
    // The rasteriser writes R, G, B, A bytes; the renderer blends ARGB words fastest.
    Uint32 allAlpha = 0xFF000000;
    for (int y = 0; y < bottom - top; ++y) {
        auto* row = reinterpret_cast<Uint32*>(pixels + y * pitch);
        for (int x = 0; x < w; ++x) {
            // The pixel is converted in place: its bytes are all read before the new word is
            // stored over them.
            const Uint8* rgba = reinterpret_cast<const Uint8*>(row + x);
            const Uint32 alpha = static_cast<Uint32>(rgba[3]) << 24;
            // Keeps all eight bits only while every alpha is 255; a single 254 clears the lowest
            // one for good.
            allAlpha &= alpha;
            row[x] = silhouette ? alpha | 0xFFFFFF
                                : alpha | static_cast<Uint32>(rgba[0]) << 16 |
                                      static_cast<Uint32>(rgba[1]) << 8 | rgba[2];
        }
    }
    return allAlpha == 0xFF000000;
}

}  // namespace platform
