#include "tools/mood_cards.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/DisplayItem.h"
#include "platform/sdl/SdlRenderer.h"
#include "round/OrderCard.h"
#include "screens/Layout.h"
#include "tests/sdl/OffscreenRenderer.h"

namespace tools {

namespace {

// The plain body of a two-kind card: the rows under its one row of ingredients, above
// the face, the markers and the shaded foot.
constexpr Box kBody{12, 84, 90, 56};
// Ink is what is darker than this lightness (L*): the face's lines, not its fill.
constexpr double kInkLightness = 45;
// The expression lies inside the face's round outline, which takes this share of the
// box's width; the card around the face and the outline itself are left out.
constexpr double kFaceInside = 0.8;

Box boxOf(const platform::Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
            static_cast<int>(rect.h)};
}

}  // namespace

CardImage drawMoodCard(const std::filesystem::path& assets, int mood, std::uint32_t colour) {
    screens::Layout layout;
    std::string error;
    if (!layout.load(assets / "layout", error)) throw std::runtime_error(error);
    platform::ItemPtr stage = platform::DisplayItem::create("stage");
    platform::ItemPtr card = layout.instantiate("orderCard");
    stage->addChild(card);
    day::showOrderCard(
        *card, {2, "Margherita", {3, 2, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0}, 4, mood, colour});

    // The stage at one pixel per unit, the card at its top-left corner.
    const int width = static_cast<int>(platform::SdlRenderer::kStageWidth);
    const int height = static_cast<int>(platform::SdlRenderer::kStageHeight);
    testing_support::OffscreenRenderer out(width, height);
    if (!out.renderer()) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    platform::SdlRenderer(out.renderer(), assets / "art").draw(*stage);

    CardImage image;
    image.width = static_cast<int>(card->width());
    image.height = static_cast<int>(card->height());
    image.face = boxOf(card->get("mood").stageBounds());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.rgb.push_back(out.rgb(x, y));
    }
    return image;
}

CardImage seenWith(const CardImage& card, Vision vision) {
    CardImage seen = card;
    for (std::uint32_t& pixel : seen.rgb) pixel = simulate(vision, pixel);
    return seen;
}

std::uint32_t bodyColour(const CardImage& card) {
    double sums[3] = {0, 0, 0};
    for (int y = kBody.y; y < kBody.y + kBody.h; ++y) {
        for (int x = kBody.x; x < kBody.x + kBody.w; ++x) {
            const std::uint32_t pixel = card.at(x, y);
            for (int c = 0; c < 3; ++c) sums[c] += pixel >> (16 - 8 * c) & 0xFF;
        }
    }
    std::uint32_t mean = 0;
    for (const double sum : sums) {
        mean = mean << 8 | static_cast<std::uint32_t>(sum / (kBody.w * kBody.h) + 0.5);
    }
    return mean;
}

std::vector<bool> faceInk(const CardImage& card) {
    std::vector<bool> ink;
    const double cx = card.face.x + card.face.w / 2.0, cy = card.face.y + card.face.h / 2.0;
    const double radius = kFaceInside * card.face.w / 2.0;
    for (int y = card.face.y; y < card.face.y + card.face.h; ++y) {
        for (int x = card.face.x; x < card.face.x + card.face.w; ++x) {
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > radius) continue;
            ink.push_back(labOf(card.at(x, y)).l < kInkLightness);
        }
    }
    return ink;
}

double faceDifference(const CardImage& one, const CardImage& other) {
    const std::vector<bool> a = faceInk(one), b = faceInk(other);
    if (a.empty() || a.size() != b.size()) return 0;
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    return static_cast<double>(differing) / static_cast<double>(a.size());
}

}  // namespace tools
