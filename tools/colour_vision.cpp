/*
 * Turns packed RGB colours into how they look with a colour vision deficiency, and measures how
 * different two colours appear. Both paths first undo the sRGB transfer curve, because the
 * matrices and the XYZ weights hold only for linear light. From there simulate() applies one
 * matrix and encodes back to bytes, while labOf() goes through XYZ to the Lab values that
 * ciede2000() compares. No state is kept between calls.
 */
#include "tools/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. (2009), severity 1.0, applied to linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
// In all three matrices each row sums to 1 within rounding, so greys keep their colour.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

double linear(std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint32_t encoded(double c) {
    // Negative weights push results out of range: pure red under tritanopia gives 1.2555 for red
    // and -0.0784 for green. Unclamped, they would spill into the neighbouring bytes when packed.
    c = std::clamp(c, 0.0, 1.0);
    const double e = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint32_t>(std::lround(e * 255));
}

std::array<double, 3> linearRgb(std::uint32_t rgb) {
    return {linear(rgb >> 16 & 0xFF), linear(rgb >> 8 & 0xFF), linear(rgb & 0xFF)};
}

double degrees(double radians) {
    const double d = radians * 180 / std::numbers::pi;
    // atan2 gives -180 to 180, while the hue formulas expect 0 to 360: -90 becomes 270.
    return d < 0 ? d + 360 : d;
}
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

std::string_view visionName(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    return "";
}

std::uint32_t simulate(Vision vision, std::uint32_t rgb) {
    const Matrix* matrix = vision == Vision::Protanopia     ? &kProtanopia
                           : vision == Vision::Deuteranopia ? &kDeuteranopia
                           : vision == Vision::Tritanopia   ? &kTritanopia
                                                            : nullptr;
    // Bits above the low 24 are dropped here too, as the masks in linearRgb() do.
    if (!matrix) return rgb & 0xFFFFFF;
    const std::array<double, 3> in = linearRgb(rgb);
    std::uint32_t out = 0;
    for (const auto& row : *matrix) {
        out = out << 8 | encoded(row[0] * in[0] + row[1] * in[1] + row[2] * in[2]);
    }
    return out;
}

Lab labOf(std::uint32_t rgb) {
    const auto [r, g, b] = linearRgb(rgb);
    // Dividing by the weights' own sum scales white to x = y = z = 1, hence Lab (100, 0, 0).
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    auto f = [](double t) {
        // The straight piece meets the cube root at 6/29 and gives 16/116 at zero, so black has l
        // = 0.
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// After Sharma, Wu and Dalal (2005), whose test pairs the tests check it against.
double ciede2000(const Lab& one, const Lab& other) {
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(other.a, other.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Stretches a for dull colours: g nears 0.5 at low chroma, is about 0.146 at a mean of 25 and
    // fades towards 0 beyond.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * other.a;
    const double cp1 = std::hypot(a1, one.b), cp2 = std::hypot(a2, other.b);
    const double h1 = cp1 == 0 ? 0 : degrees(std::atan2(one.b, a1));
    const double h2 = cp2 == 0 ? 0 : degrees(std::atan2(other.b, a2));

    const double dL = other.l - one.l, dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from 350 to 10 is -340, which becomes 20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double lMean = (one.l + other.l) / 2, cpMean = (cp1 + cp2) / 2;
    // A grey has hue 0 here, so the bare sum is the other colour's hue and must not be halved.
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180) {
            hMean /= 2;
        } else {
            // Hues 350 and 10 sum to 360 and average to 0, not to the opposite 180.
            hMean = hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    // Strongest at a mean hue of 275, where dTheta is 30. The term multiplies dC by dH, so both
    // must keep their signs.
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                     rT * (dC / sC) * (dH / sH));
}

}  // namespace tools
