#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

// Writes 8-bit RGB pixels (rows top to bottom, 3 bytes a pixel, no padding) as a PNG
// file. The image data goes into stored deflate blocks: no compression library is
// needed, and a screenshot of the stage is still only a few megabytes.
bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgb);

}  // namespace tools
