/*
 * Keeps an interstitial loaded ahead of need by turning the service's events into new requests: a
 * closed one asks for the next at once, a failed load books a timed retry. Both paths go through
 * preloadInterstitialAd, which drops a booked retry first, so at most one is pending. The events
 * are heard only after initAdMob has attached the handlers.
 */
#include "ads/Android_AdMob.h"

#include <algorithm>

namespace ads {

// supported is declared before service_, so it is worked out before the move empties the
// parameter.
Android_AdMob::Android_AdMob(std::unique_ptr<AdvertisingService> service, platform::Clock& clock)
    : supported(service && service->available()), service_(std::move(service)), clock_(clock) {}

Android_AdMob::~Android_AdMob() {
    cancelRetry();
}

void Android_AdMob::initAdMob(const std::string& bannerID, const std::string& interstitialUnit,
                              const RequestOptions& options) {
    interstitialID = interstitialUnit.empty() ? bannerID : interstitialUnit;
    if (!supported) return;
    service_->initialise(bannerID, options);
    service_->loaded.attach(platform::Handler<AdKind>(this, &Android_AdMob::adLoaded));
    service_->failedToLoad.attach(platform::Handler<AdKind>(this, &Android_AdMob::adFailedToLoad));
    service_->interstitialClosed.attach(
        platform::Handler<>(this, &Android_AdMob::interstitialClosed));
    preloadInterstitialAd();
}

void Android_AdMob::startAd(const BannerPlace& place) {
    adIsVisible_ = true;
    if (supported) service_->showBanner(place);
}

void Android_AdMob::stopAd() {
    adIsVisible_ = false;
    if (supported) service_->removeBanner();
}

void Android_AdMob::preloadInterstitialAd() {
    if (!supported) return;
    cancelRetry();
    service_->loadInterstitial(interstitialID);
}

void Android_AdMob::showPendingInterstitial() {
    if (supported && service_->interstitialReady()) service_->showInterstitial();
}

void Android_AdMob::adLoaded(AdKind kind) {
    if (kind == AdKind::Interstitial) nextRetryMs_ = kFirstRetryMs;
}

// A banner that fails stays away until the next startAd.
void Android_AdMob::adFailedToLoad(AdKind kind) {
    if (kind != AdKind::Interstitial) return;
    cancelRetry();
    retry_ = clock_.callLater(nextRetryMs_, [this] {
        // This event has fired, so its identifier is dropped before preloadInterstitialAd could
        // cancel it.
        retry_.reset();
        preloadInterstitialAd();
    });
    // Failures in a row wait 1000, 2000, 4000 ms and so on to 256000, then 300000 each time.
    nextRetryMs_ = std::min(nextRetryMs_ * 2, kLongestRetryMs);
}

void Android_AdMob::interstitialClosed() {
    preloadInterstitialAd();
}

void Android_AdMob::cancelRetry() {
    if (retry_) clock_.cancel(*retry_);
    retry_.reset();
}

}  // namespace ads
