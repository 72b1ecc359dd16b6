#include "platform/sdl/SvgBand.h"

#include <cstdio>
#include <regex>

namespace platform {

std::optional<std::string> svgBand(const std::string& svg, int w, int h, int top, int bottom) {
    const std::size_t open = svg.find("<svg");
    const std::size_t close = svg.find('>', open);
    if (open == std::string::npos || close == std::string::npos || w <= 0 || h <= 0 || top < 0 ||
        bottom > h || top >= bottom) {
        return std::nullopt;
    }
    const std::string head = svg.substr(open, close - open);
    static const std::regex kViewBox(
        R"re(viewBox="\s*([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)\s*")re");
    static const std::regex kAttributes(R"re(\s(width|height|viewBox)="[^"]*")re");
    std::smatch box;
    if (!std::regex_search(head, box, kViewBox)) return std::nullopt;
    const double minX = std::stod(box[1]), minY = std::stod(box[2]);
    const double boxW = std::stod(box[3]), boxH = std::stod(box[4]);
    if (boxW <= 0 || boxH <= 0) return std::nullopt;

    // Both ways the same units per pixel as the whole drawing at w x h, which keeps
    // its proportions, so the bands meet without a seam.
    const double unitsPerPixel = std::max(boxW / w, boxH / h);
    const double bandTop = minY + top * unitsPerPixel;
    // A hair short, so that rounding never adds a row to the band.
    const double bandHeight = (bottom - top) * unitsPerPixel * (1 - 1e-7);
    char attributes[256];
    std::snprintf(attributes, sizeof attributes,
                  R"( width="%.9g" height="%.9g" viewBox="%.9g %.9g %.9g %.9g")", boxW, bandHeight,
                  minX, bandTop, boxW, bandHeight);
    return svg.substr(0, open) + std::regex_replace(head, kAttributes, "") + attributes +
           svg.substr(close);
}

}  // namespace platform
