#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdvertisingService.h"
#include "platform/Clock.h"

namespace ads {

// The game's adverts over the device's advertising service: one banner, and one
// interstitial kept loaded in advance. Without a usable service every operation
// does nothing, so the game plays the same.
class Android_AdMob {
  public:
    // An interstitial that fails to load is asked for again after a wait that starts
    // here and doubles with each failure in a row, up to the longest; a load that
    // succeeds starts the waits over. (A device without network fails every request
    // at once, so asking again at once would loop without end.)
    static constexpr platform::Millis kFirstRetryMs = 1000;
    static constexpr platform::Millis kLongestRetryMs = 5 * 60 * 1000;

    // `service` may be null: a device without an advertising service.
    Android_AdMob(std::unique_ptr<AdvertisingService> service, platform::Clock& clock);
    ~Android_AdMob();
    Android_AdMob(const Android_AdMob&) = delete;
    Android_AdMob& operator=(const Android_AdMob&) = delete;

    // Whether the advertising service is there to be used; fixed at creation.
    const bool supported;
    // The interstitial unit identifier in use.
    std::string interstitialID;

    // Initialises the service for the banner unit, keeps the interstitial unit (or,
    // when none is given, the banner unit), listens to the service's events and
    // starts loading an interstitial.
    void initAdMob(const std::string& bannerID, const std::string& interstitialUnit = {},
                   const RequestOptions& options = {});
    // Asks for a banner at the place; the game always uses the top centre.
    void startAd(const BannerPlace& place = {});
    // Removes the banner entirely; a later startAd asks for a new one.
    void stopAd();
    // Asks for an interstitial to be loaded, not shown.
    void preloadInterstitialAd();
    // Shows the loaded interstitial if the service has one ready.
    void showPendingInterstitial();

    // Whether a banner has been asked for and not removed since.
    bool adIsVisible() const { return adIsVisible_; }

  private:
    void adLoaded(AdKind kind);
    void adFailedToLoad(AdKind kind);
    void interstitialClosed();
    void cancelRetry();

    std::unique_ptr<AdvertisingService> service_;
    platform::Clock& clock_;
    bool adIsVisible_ = false;
    platform::Millis nextRetryMs_ = kFirstRetryMs;
    std::optional<platform::Clock::EventId> retry_;
};

}  // namespace ads
