#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// How colours look to players with a colour-vision deficiency, and how far apart two
// colours look: the simulations of Machado, Oliveira and Fernandes (2009) at full
// severity, and the CIEDE2000 colour difference.

namespace tools {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array kVisions = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                        Vision::Tritanopia};
std::string_view visionName(Vision vision);

// A 0xRRGGBB sRGB colour as a player with that vision sees it, as the sRGB colour
// that looks the same to normal vision.
std::uint32_t simulate(Vision vision, std::uint32_t rgb);

struct Lab {
    double l, a, b;
};
// CIE L*a*b* of an sRGB colour (D65 white).
Lab labOf(std::uint32_t rgb);
// The CIEDE2000 difference of two colours (kL = kC = kH = 1).
double ciede2000(const Lab& one, const Lab& other);
inline double ciede2000(std::uint32_t one, std::uint32_t other) {
    return ciede2000(labOf(one), labOf(other));
}

}  // namespace tools
