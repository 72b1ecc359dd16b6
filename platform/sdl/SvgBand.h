#pragma once

#include <optional>
#include <string>

namespace platform {

// The same drawing cut down to a horizontal band: rasterised at w x (bottom - top)
// pixels it gives rows top to bottom of the drawing rasterised at w x h. Large
// drawings are made band by band on several cores. Nothing when the drawing's
// root element has no size and viewBox to cut.
std::optional<std::string> svgBand(const std::string& svg, int w, int h, int top, int bottom);

}  // namespace platform
