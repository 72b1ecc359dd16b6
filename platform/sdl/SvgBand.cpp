#include "platform/sdl/SvgBand.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace platform {

namespace {

// Where the attribute `name="..."` stands in the root element's text, value included.
struct Attribute {
    std::size_t begin = std::string::npos, end = std::string::npos;  // of ` name="value"`
    std::string value;
};

Attribute findAttribute(const std::string& head, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    for (std::size_t at = head.find(key); at != std::string::npos; at = head.find(key, at + 1)) {
        const std::size_t valueBegin = at + key.size();
        const std::size_t valueEnd = head.find('"', valueBegin);
        if (valueEnd == std::string::npos) break;
        return {at, valueEnd + 1, head.substr(valueBegin, valueEnd - valueBegin)};
    }
    return {};
}

}  // namespace

std::optional<std::string> svgBand(const std::string& svg, int w, int h, int top, int bottom) {
    const std::size_t open = svg.find("<svg");
    const std::size_t close = svg.find('>', open);
    if (open == std::string::npos || close == std::string::npos || w <= 0 || h <= 0 || top < 0 ||
        bottom > h || top >= bottom) {
        return std::nullopt;
    }
    std::string head = svg.substr(open, close - open);
    Attribute viewBox = findAttribute(head, "viewBox");
    std::replace(viewBox.value.begin(), viewBox.value.end(), ',', ' ');
    double minX, minY, boxW, boxH;
    char rest;
    if (viewBox.begin == std::string::npos ||
        std::sscanf(viewBox.value.c_str(), "%lf %lf %lf %lf %c", &minX, &minY, &boxW, &boxH,
                    &rest) != 4 ||
        boxW <= 0 || boxH <= 0) {
        return std::nullopt;
    }
    for (std::string_view name : {"width", "height", "viewBox"}) {
        Attribute found = findAttribute(head, name);
        if (found.begin != std::string::npos) head.erase(found.begin, found.end - found.begin);
    }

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
    return svg.substr(0, open) + head + attributes + svg.substr(close);
}

}  // namespace platform
