#pragma once

#include <memory>
#include <string>

#include "platform/sdl/SdlSurface.h"

struct NSVGimage;

namespace platform {

// One SVG drawing, parsed once, that can be rasterised at any size, whole or a band
// of rows at a time. Rasterising only reads the parsed drawing, so several threads
// may make bands of it at once.
class SvgDrawing {
  public:
    // The parsed drawing; nullptr when the text is no drawing or has no size.
    static std::unique_ptr<SvgDrawing> parse(const std::string& svg);
    ~SvgDrawing();
    SvgDrawing(const SvgDrawing&) = delete;
    SvgDrawing& operator=(const SvgDrawing&) = delete;

    // Rows [top, bottom) of the drawing rasterised into w x h pixels, its proportions
    // kept and its top-left corner at the top-left pixel, as ARGB8888. A silhouette
    // keeps each pixel's alpha and turns it white, for a colour mod to tint.
    SurfacePtr rasterise(int w, int h, int top, int bottom, bool silhouette) const;
    // The same rows written as ARGB8888 into `pixels`, a buffer of bottom - top rows
    // `pitch` bytes apart; nothing is written for rows that are not a band. Tells
    // whether every pixel written is opaque.
    bool rasteriseInto(unsigned char* pixels, int pitch, int w, int h, int top, int bottom,
                       bool silhouette) const;

  private:
    explicit SvgDrawing(NSVGimage* image) : image_(image) {}

    NSVGimage* image_;
};

}  // namespace platform
