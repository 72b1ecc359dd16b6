#pragma once

#include <string>

#include "platform/Handler.h"

namespace ads {

enum class AdKind { Banner, Interstitial };

// Where a banner goes on the screen and which kind it is.
enum class BannerEdge { Top, Bottom };
enum class BannerAlign { Center, Left, Right };
enum class BannerSize {
    Fixed,      // the service's standard fixed-size banner
    FullWidth,  // as wide as the screen, so always at the left edge
};
struct BannerPlace {
    BannerEdge edge = BannerEdge::Top;
    BannerAlign align = BannerAlign::Center;
    BannerSize size = BannerSize::Fixed;
};

// How the service is asked to treat the game's requests.
struct RequestOptions {
    bool childDirected = false;
    bool testDevice = false;  // register this device as a test device
};

// A client of an advertising service: a banner shown at a given place and removed,
// and an interstitial loaded in advance and shown full screen once it is ready.
// Loads take their time; their outcome, and the closing of an interstitial by the
// player, are reported as events on the game's one event thread, never from inside
// one of the calls below.
class AdvertisingService {
  public:
    virtual ~AdvertisingService() = default;

    // Whether the service can be used on this device at all.
    virtual bool available() const = 0;
    virtual void initialise(const std::string& bannerUnitId, const RequestOptions& options) = 0;

    // Requests a banner at the place (replacing one shown); it shows when it has loaded.
    virtual void showBanner(const BannerPlace& place) = 0;
    // Takes the banner off the screen entirely, or drops the request for one.
    virtual void removeBanner() = 0;

    // Starts loading an interstitial, which waits unseen until it is shown.
    virtual void loadInterstitial(const std::string& unitId) = 0;
    virtual bool interstitialReady() const = 0;
    // Shows the loaded interstitial full screen (does nothing when none is ready).
    virtual void showInterstitial() = 0;

    platform::Signal<AdKind> loaded;
    platform::Signal<AdKind> failedToLoad;
    platform::Signal<> interstitialClosed;
};

}  // namespace ads
