#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/DisplayItem.h"
#include "platform/Random.h"
#include "platform/Tweener.h"

namespace effects {

// What a burst animates with.
struct BurstTools {
    platform::Clock& clock;
    platform::Tweener& tweener;
    platform::Random& random;
};

// A burst: a drawn item of three particles `p01`, `p02`, `p03` and a blast `exp01`
// (whose inner drawing is `explosion`), all hidden until it goes off. It takes no
// touches. When it goes off, the particles fly out while fading and the blast grows
// and fades; when the third particle lands, the burst takes itself off the display
// and tells its owner, who lets go of it.
class ParticleBurst {
  public:
    ParticleBurst(platform::ItemPtr item, BurstTools tools, std::function<void()> onRemoved);
    virtual ~ParticleBurst();
    ParticleBurst(const ParticleBurst&) = delete;
    ParticleBurst& operator=(const ParticleBurst&) = delete;

    platform::DisplayItem& item() { return *item_; }

    // Every drawn pixel of the particles and the blast takes this colour.
    void tint(std::uint32_t rgb);
    // Goes off after `delay` ms.
    void startParticles(platform::Millis delay);
    // The burst's animation, run once when its delay has passed.
    void addParticles();
    // Takes the burst off the display and hands it back to its owner: nothing of
    // this object may be touched after.
    void removeThis();

  protected:
    // Where a particle resting at (px, py) in the burst's units flies to.
    virtual std::pair<double, double> particleTarget(double px, double py) = 0;
    // Readies the blast before it grows.
    virtual void prepareBlast(platform::DisplayItem&) {}
    platform::Random& random() { return tools_.random; }

  private:
    void endAnimations();
    double flightSeconds();

    platform::ItemPtr item_;
    BurstTools tools_;
    std::function<void()> onRemoved_;
    std::vector<platform::DisplayItem*> particles_;  // p01, p02, p03
    platform::DisplayItem* blast_;                   // exp01
    std::unique_ptr<platform::Timer> delay_;
};

}  // namespace effects
