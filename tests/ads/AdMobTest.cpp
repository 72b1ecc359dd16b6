/*
 * Drives Android_AdMob with a service that records the calls it gets and a clock that moves only
 * when a test advances it. A request goes from the wrapper to the service, which queues the
 * outcome on the clock; a later advance emits it as a signal, and the wrapper reacts by waiting,
 * retrying or offering the advert. Tests therefore set the service's load flags before the request
 * and advance the clock before they look at the result. Call lists and load times are the
 * evidence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Android_AdMob.h"

namespace {

using ads::AdKind;
using ads::Android_AdMob;
using platform::Millis;

// A service whose loads succeed or fail as the test says, reported on the clock
// as a real service reports them.
class ScriptedService : public ads::AdvertisingService {
  public:
    explicit ScriptedService(platform::Clock& clock, bool available = true)
        : clock_(clock), available_(available) {}

    bool available() const override { return available_; }
    void initialise(const std::string& bannerUnitId, const ads::RequestOptions&) override {
        calls.push_back("initialise " + bannerUnitId);
    }
    void showBanner(const ads::BannerPlace&) override {
        calls.push_back("banner");
        // The flag is copied into the queued outcome here, so changing it later affects only the
        // next request.
        report(AdKind::Banner, bannerLoads);
    }
    void removeBanner() override { calls.push_back("remove banner"); }
    void loadInterstitial(const std::string& unitId) override {
        calls.push_back("load " + unitId);
        loadTimes.push_back(clock_.now());
        report(AdKind::Interstitial, interstitialLoads);
    }
    bool interstitialReady() const override { return ready_; }
    void showInterstitial() override {
        calls.push_back("show");
        // Showing uses the interstitial up; another load has to succeed before one is ready again.
        ready_ = false;
    }
    // Emitted directly, not through the clock, so whatever the wrapper does about it is done when
    // this returns.
    void closeByPlayer() { interstitialClosed.emit(); }

    bool bannerLoads = true;
    bool interstitialLoads = true;
    std::vector<std::string> calls;
    std::vector<Millis> loadTimes;

  private:
    void report(AdKind kind, bool loads) {
        // A delay of 0 still leaves the outcome queued until the test advances the clock;
        // advance(0) is enough to deliver it.
        clock_.callLater(0, [this, kind, loads] {
            if (!loads) {
                failedToLoad.emit(kind);
                return;
            }
            // Set before the signal, so that a handler asking interstitialReady() already gets
            // true.
            if (kind == AdKind::Interstitial) ready_ = true;
            loaded.emit(kind);
        });
    }

    platform::Clock& clock_;
    bool available_;
    bool ready_ = false;
};

struct Wrapped {
    // Declared first and so destroyed last: the service keeps a reference to it.
    platform::Clock clock;
    ScriptedService* service;
    std::unique_ptr<Android_AdMob> adMob;

    explicit Wrapped(bool available = true) {
        auto owned = std::make_unique<ScriptedService>(clock, available);
        // Taken before the move, which leaves `owned` null. The pointer does not own the service
        // and is good only while adMob keeps it.
        service = owned.get();
        adMob = std::make_unique<Android_AdMob>(std::move(owned), clock);
    }
};

// Every operation of the game's, over a long while.
void useEveryOperation(Android_AdMob& adMob, platform::Clock& clock) {
    adMob.initAdMob("banner", "interstitial");
    adMob.startAd();
    // True even with no service behind it, so this tells what was asked for, not what is on the
    // screen.
    EXPECT_TRUE(adMob.adIsVisible());
    adMob.preloadInterstitialAd();
    clock.advance(60 * 60 * 1000);
    adMob.showPendingInterstitial();
    adMob.stopAd();
    EXPECT_FALSE(adMob.adIsVisible());
    EXPECT_EQ(adMob.interstitialID, "interstitial");
}

TEST(Android_AdMob, WithoutAServiceEveryOperationDoesNothing) {
    platform::Clock clock;
    Android_AdMob adMob(nullptr, clock);
    EXPECT_FALSE(adMob.supported);
    useEveryOperation(adMob, clock);
    // Not even a retry may be left waiting on the clock.
    EXPECT_FALSE(clock.nextDue().has_value());
}

TEST(Android_AdMob, AServiceThatIsNotAvailableIsNeverCalled) {
    Wrapped w(false);
    EXPECT_FALSE(w.adMob->supported);
    useEveryOperation(*w.adMob, w.clock);
    EXPECT_TRUE(w.service->calls.empty());
}

TEST(Android_AdMob, InitialisesWithTheBannerUnitAndLoadsAnInterstitialAhead) {
    Wrapped w;
    ASSERT_TRUE(w.adMob->supported);
    w.adMob->initAdMob("banner", "interstitial");
    EXPECT_EQ(w.service->calls,
              (std::vector<std::string>{"initialise banner", "load interstitial"}));

    Wrapped bannerOnly;
    bannerOnly.adMob->initAdMob("banner");
    EXPECT_EQ(bannerOnly.adMob->interstitialID, "banner");
    EXPECT_EQ(bannerOnly.service->calls.back(), "load banner");
}

TEST(Android_AdMob, ShowsAnInterstitialOnlyOnceOneIsReady) {
    Wrapped w;
    w.adMob->initAdMob("banner", "interstitial");
    // The load was requested but its outcome is still queued, so this call must not reach the
    // service.
    w.adMob->showPendingInterstitial();
    EXPECT_EQ(w.service->calls.back(), "load interstitial");
    w.clock.advance(0);
    w.adMob->showPendingInterstitial();
    EXPECT_EQ(w.service->calls.back(), "show");
    w.adMob->showPendingInterstitial();  // that one is used up
    EXPECT_EQ(std::ranges::count(w.service->calls, "show"), 1);
}

TEST(Android_AdMob, AClosedInterstitialIsReplacedAtOnce) {
    Wrapped w;
    w.adMob->initAdMob("banner", "interstitial");
    w.clock.advance(0);
    w.adMob->showPendingInterstitial();
    w.service->closeByPlayer();
    EXPECT_EQ(w.service->calls.back(), "load interstitial");
    EXPECT_EQ(w.service->loadTimes, (std::vector<Millis>{0, 0}));
}

// The waits between requests for an interstitial that keeps failing double up to
// five minutes and stay there; a load that succeeds starts them over.
TEST(Android_AdMob, AFailingInterstitialIsAskedForAgainAfterGrowingWaits) {
    Wrapped w;
    w.service->interstitialLoads = false;
    w.adMob->initAdMob("banner", "interstitial");
    // The twelve expected waits add up to 1,411,000 ms (511,000 while doubling, then three of
    // 300,000), which fits in these 1,800,000 ms. A further request falls at 1,711,000, so the
    // loop below stops at twelve waits.
    w.clock.advance(Android_AdMob::kLongestRetryMs * 6);

    const std::vector<Millis> expected{1000,  2000,   4000,   8000,   16000,  32000,
                                       64000, 128000, 256000, 300000, 300000, 300000};
    std::vector<Millis> waits;
    for (std::size_t i = 1; i < w.service->loadTimes.size() && waits.size() < expected.size();
         ++i) {
        waits.push_back(w.service->loadTimes[i] - w.service->loadTimes[i - 1]);
    }
    EXPECT_EQ(waits, expected);

    w.service->interstitialLoads = true;
    // No wait is longer than this, so the next request falls within it and succeeds.
    w.clock.advance(Android_AdMob::kLongestRetryMs);
    w.adMob->showPendingInterstitial();
    ASSERT_EQ(w.service->calls.back(), "show");
    w.service->interstitialLoads = false;
    w.service->closeByPlayer();
    const Millis closedAt = w.clock.now();
    w.clock.advance(Android_AdMob::kFirstRetryMs);
    // The replacement asked for at closing fails, and the retry follows after the first wait. Had
    // the success not reset the waits, it would come only after the longest one.
    EXPECT_EQ(w.service->loadTimes.back(), closedAt + Android_AdMob::kFirstRetryMs);
}

TEST(Android_AdMob, ABannerThatFailsWaitsForTheNextRequest) {
    Wrapped w;
    w.service->bannerLoads = false;
    w.adMob->initAdMob("banner", "interstitial");
    w.adMob->startAd();
    w.clock.advance(60 * 60 * 1000);
    // An hour passes without a second request: unlike an interstitial, a failed banner has no
    // retry of its own.
    EXPECT_EQ(std::ranges::count(w.service->calls, "banner"), 1);
    w.adMob->startAd();
    EXPECT_EQ(std::ranges::count(w.service->calls, "banner"), 2);
}

}  // namespace
