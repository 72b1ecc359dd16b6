/*
 * Plays a burst and then takes it off the display. startParticles() sets a timer whose tick runs
 * addParticles(), which shows the pieces and gives each a tween of random length. The third
 * particle's landing calls removeThis(), which stops what still runs, detaches the item and calls
 * the owner back last. The particle and blast pointers lead into the tree that item_ keeps alive.
 */
#include "effects/ParticleBurst.h"

namespace effects {

using platform::DisplayItem;
using platform::Ease;
using platform::TweenSpec;

namespace {

constexpr const char* kParticleNames[] = {"p01", "p02", "p03"};
constexpr double kShortestFlight = 0.5, kLongestFlight = 2;  // seconds
constexpr double kBlastScale = 3;

}  // namespace

ParticleBurst::ParticleBurst(platform::ItemPtr item, BurstTools tools,
                             std::function<void()> onRemoved)
    : item_(std::move(item)),
      tools_(tools),
      onRemoved_(std::move(onRemoved)),
      blast_(&item_->get("exp01")) {
    // get() throws when a name is absent, so a constructed burst has all its pieces.
    for (const char* name : kParticleNames) particles_.push_back(&item_->get(name));
    for (DisplayItem* particle : particles_) particle->setVisible(false);
    blast_->setVisible(false);
    item_->setTakesTouches(false);
    item_->setChildrenTakeTouches(false);
}

ParticleBurst::~ParticleBurst() {
    // No flight may land on a burst that is gone.
    endAnimations();
}

void ParticleBurst::tint(std::uint32_t rgb) {
    for (DisplayItem* particle : particles_) particle->setTint(rgb);
    blast_->get("explosion").setTint(rgb);
}

void ParticleBurst::startParticles(platform::Millis delay) {
    // A second call replaces the timer, and destroying the old one cancels its pending tick.
    delay_ = std::make_unique<platform::Timer>(tools_.clock, delay);
    delay_->ticked.attach(platform::Handler<>(this, &ParticleBurst::addParticles));
    delay_->start();
}

void ParticleBurst::addParticles() {
    for (DisplayItem* particle : particles_) particle->setVisible(true);
    blast_->setVisible(true);
    // The timer repeats, so it is stopped at its first tick; there is none if addParticles() is
    // called directly.
    if (delay_) delay_->stop();

    for (std::size_t i = 0; i < particles_.size(); ++i) {
        DisplayItem& particle = *particles_[i];
        const auto [x, y] = particleTarget(particle.x(), particle.y());
        // Each flight time is drawn separately, so the third particle may land first and cut the
        // others short.
        const bool third = i + 1 == particles_.size();
        tools_.tweener.add(particle.shared(),
                           TweenSpec{{.alpha = 0.0, .x = x, .y = y},
                                     flightSeconds(),
                                     0,
                                     Ease::EaseOut,
                                     third ? std::function<void()>([this] { removeThis(); })
                                           : std::function<void()>{}});
    }

    prepareBlast(*blast_);
    tools_.tweener.add(blast_->shared(),
                       TweenSpec{{.alpha = 0.0, .scaleX = kBlastScale, .scaleY = kBlastScale},
                                 flightSeconds(),
                                 0,
                                 Ease::EaseOut,
                                 {}});
}

void ParticleBurst::removeThis() {
    endAnimations();
    item_->removeFromParent();
    // Handing back destroys this object, and with it the stored callback.
    const std::function<void()> removed = std::move(onRemoved_);
    if (removed) removed();
}

void ParticleBurst::endAnimations() {
    for (DisplayItem* particle : particles_) tools_.tweener.remove(*particle);
    tools_.tweener.remove(*blast_);
    delay_.reset();
}

double ParticleBurst::flightSeconds() {
    // A draw of 0.5 gives 0.5 + 0.5 * 1.5 = 1.25 s.
    return kShortestFlight + tools_.random.next() * (kLongestFlight - kShortestFlight);
}

}  // namespace effects
