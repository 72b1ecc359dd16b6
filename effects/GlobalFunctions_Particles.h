#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "effects/ParticleBurst.h"
#include "platform/Clock.h"
#include "platform/DisplayItem.h"
#include "platform/Random.h"
#include "platform/Tweener.h"
#include "screens/Layout.h"

namespace effects {

// The colour of a name such as "orange" (0xRRGGBB); nullopt for an unknown name.
std::optional<std::uint32_t> colourNamed(std::string_view name);

// When each burst of a volley of `count` goes off, in ms from now: 200, 400 or 600
// for the first, then after each burst a long step (400 to 1000 ms) on a coin's
// heads while no more than half the volley has had one, else a short step (200 to
// 500 ms).
std::vector<platform::Millis> volleyStartTimes(platform::Random& random, int count);

struct Point {
    double x = 0, y = 0;
};

// Sets off short coloured bursts on top of everything on screen. Each burst plays
// once and takes itself off the display; until then this object keeps it.
class GlobalFunctions_Particles {
  public:
    GlobalFunctions_Particles(const screens::Layout& layout, platform::Clock& clock,
                              platform::Tweener& tweener, platform::Random& random);

    // One Explosion in a colour of the palette, at `at` or else the item's centre,
    // scaled by a whole number from smallestScale to largestScale; it goes off after
    // 100 ms.
    void addExplosion(const std::vector<std::string>& colours, const platform::DisplayItem& item,
                      int smallestScale, int largestScale, platform::DisplayItem& root,
                      std::optional<Point> at = std::nullopt);

    // A volley of `count` FlurryParticles, each in a colour of the palette, placed at
    // random from (50, 50) to (width, height) and scaled 2 to 6, going off one after
    // another.
    void addFlurryParticles(const std::vector<std::string>& colours, int count, int width,
                            int height, platform::DisplayItem& root);

  private:
    using Palette = std::vector<std::uint32_t>;
    static Palette paletteOf(const std::vector<std::string>& colours);
    // A new burst of the given kind on top of the root's drawing order, tinted with
    // a colour of the palette.
    template <class Burst>
    ParticleBurst& addBurst(const char* symbol, platform::DisplayItem& root,
                            const Palette& palette);

    const screens::Layout& layout_;
    BurstTools tools_;
    std::list<std::unique_ptr<ParticleBurst>> bursts_;  // those on the display
};

}  // namespace effects
