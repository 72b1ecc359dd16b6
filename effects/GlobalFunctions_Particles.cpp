/*
 * Creates tinted particle bursts, places and scales them, and sets them off after a delay. Both
 * public calls turn colour names into a palette, then have addBurst put a drawing on the display
 * and store its burst in a list this object owns. A burst is started only once it has its place
 * and scale. When it is over, its callback erases it from the list, which destroys it.
 */
#include "effects/GlobalFunctions_Particles.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "effects/Explosion.h"
#include "effects/FlurryParticles.h"

namespace effects {

using platform::DisplayItem;
using platform::Millis;

namespace {

constexpr std::pair<std::string_view, std::uint32_t> kColours[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF0000},   {"blue", 0x0000FF},
    {"orange", 0xFF9900}, {"yellow", 0xFFFF00}, {"green", 0x00FF00}, {"pink", 0xFFCCFF},
    {"purple", 0xFF00FF}, {"tan", 0xE5CAB2},
};

constexpr Millis kExplosionDelay = 100;
constexpr int kSmallestFlurryScale = 2, kLargestFlurryScale = 6;
constexpr int kNearestFlurryPlace = 50;  // the least x and y of a volley's bursts

// A step between two bursts of a volley: one of seven values from `shortest` on.
struct Step {
    Millis shortest, stride;
};
constexpr Step kFirstStep{200, 200}, kLongStep{400, 100}, kShortStep{200, 50};
constexpr int kFirstStepChoices = 3, kStepChoices = 7;

// Both ends of the draw are included, hence `choices - 1`: a long step with seven choices is 400 +
// 100 x (0 to 6), so 400 to 1000 ms.
Millis draw(platform::Random& random, const Step& step, int choices) {
    return step.shortest + step.stride * random.between(0, choices - 1);
}

}  // namespace

std::optional<std::uint32_t> colourNamed(std::string_view name) {
    const auto* found = std::find_if(std::begin(kColours), std::end(kColours),
                                     [&](const auto& colour) { return colour.first == name; });
    if (found == std::end(kColours)) return std::nullopt;
    return found->second;
}

// The times come out in rising order, since even the shortest step is above zero. A count of zero
// gives an empty list, though the first step is still drawn.
std::vector<Millis> volleyStartTimes(platform::Random& random, int count) {
    std::vector<Millis> times;
    Millis time = draw(random, kFirstStep, kFirstStepChoices);
    int longSteps = 0;
    for (int i = 0; i < count; ++i) {
        times.push_back(time);
        // The coin is tossed even when no long step is left, so each burst takes one toss and one
        // step from `random` whichever way it goes.
        const bool heads = random.next() < 0.5;
        // The test comes before the increment, so the limit is count / 2 + 1: a volley of 5 can
        // have three long steps, at counts 0, 1 and 2.
        if (heads && longSteps <= count / 2) {
            ++longSteps;
            time += draw(random, kLongStep, kStepChoices);
        } else {
            time += draw(random, kShortStep, kStepChoices);
        }
    }
    return times;
}

// The layout is kept by reference and must outlive this object.
GlobalFunctions_Particles::GlobalFunctions_Particles(const screens::Layout& layout,
                                                     platform::Clock& clock,
                                                     platform::Tweener& tweener,
                                                     platform::Random& random)
    : layout_(layout), tools_{clock, tweener, random} {}

void GlobalFunctions_Particles::addExplosion(const std::vector<std::string>& colours,
                                             const DisplayItem& item, int smallestScale,
                                             int largestScale, DisplayItem& root,
                                             std::optional<Point> at) {
    ParticleBurst& burst = addBurst<Explosion>("Explosion", root, paletteOf(colours));
    // The item's x and y are used unconverted, so they are taken to be in the root's coordinates.
    // An item at x 100 that is 40 wide puts the burst at 120.
    const Point place =
        at.value_or(Point{item.x() + item.width() / 2, item.y() + item.height() / 2});
    burst.item().setPosition(place.x, place.y);
    burst.item().setScale(tools_.random.between(smallestScale, largestScale));
    burst.startParticles(kExplosionDelay);
}

void GlobalFunctions_Particles::addFlurryParticles(const std::vector<std::string>& colours,
                                                   int count, int width, int height,
                                                   DisplayItem& root) {
    const Palette palette = paletteOf(colours);
    // These pointers stay good while more bursts are added, because the list owns each burst
    // through its own unique_ptr.
    std::vector<ParticleBurst*> volley;
    for (int i = 0; i < count; ++i) {
        ParticleBurst& burst = addBurst<FlurryParticles>("FlurryParticles", root, palette);
        // Width and height are the upper ends of ranges that begin at 50, so neither should be
        // less than that.
        const int x = tools_.random.between(kNearestFlurryPlace, width);
        const int y = tools_.random.between(kNearestFlurryPlace, height);
        burst.item().setPosition(x, y);
        burst.item().setScale(tools_.random.between(kSmallestFlurryScale, kLargestFlurryScale));
        volley.push_back(&burst);
    }
    const std::vector<Millis> times = volleyStartTimes(tools_.random, count);
    // There is one time for each burst, so the same index serves both lists.
    for (std::size_t i = 0; i < volley.size(); ++i) volley[i]->startParticles(times[i]);
}

GlobalFunctions_Particles::Palette GlobalFunctions_Particles::paletteOf(
    const std::vector<std::string>& colours) {
    Palette palette;
    for (const std::string& name : colours) {
        // Unknown names are dropped, and a repeated name weighs more: red, red, blue gives red two
        // times in three.
        if (auto colour = colourNamed(name)) palette.push_back(*colour);
    }
    return palette;
}

template <class Burst>
ParticleBurst& GlobalFunctions_Particles::addBurst(const char* symbol, DisplayItem& root,
                                                   const Palette& palette) {
    platform::ItemPtr item = layout_.instantiate(symbol);
    root.addChild(item);  // on top of everything on screen
    // The empty slot comes first because the burst's callback needs to know its own place in the
    // list. List iterators stay valid while other bursts come and go, so each callback erases just
    // its own entry.
    auto place = bursts_.insert(bursts_.end(), nullptr);
    *place =
        std::make_unique<Burst>(std::move(item), tools_, [this, place] { bursts_.erase(place); });
    ParticleBurst& burst = **place;
    // With no colour known by name the burst keeps its drawings' own colours.
    if (!palette.empty()) {
        // The upper bound is included, so it is the last index; an empty palette would make it -1,
        // which the check above rules out.
        burst.tint(palette[static_cast<std::size_t>(
            tools_.random.between(0, static_cast<int>(palette.size()) - 1))]);
    }
    return burst;
}

}  // namespace effects
