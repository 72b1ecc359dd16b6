// Where the game shows its adverts: the banner from the very start, and an
// interstitial after every few finished days. On the desktop the adverts come from
// the built-in house service, which promotes the studio's other apps.

#include "ads/Android_AdMob.h"
#include "ads/HouseAdService.h"
#include "core/GameMain.h"
#include "core/Settings.h"

namespace core {

void GameMain::setUpAdverts() {
    // The seed picks which app the house adverts promote first, so each launch
    // starts somewhere else in the catalogue without drawing from the game's generator.
    auto service = std::make_unique<ads::HouseAdService>(
        screens::loadAppCatalogue(services_.assetFolder), static_cast<std::size_t>(services_.seed),
        layout_, root(), clock, app);
    adMob = std::make_unique<ads::Android_AdMob>(std::move(service), clock);
    adMob->initAdMob(settings::kBannerUnitId, settings::kInterstitialUnitId);
    adMob->startAd();
    adCounter = {0, 5};
}

void GameMain::tallyGames() {
    if (++adCounter[0] < adCounter[1]) return;
    adCounter[0] = 0;
    adMob->showPendingInterstitial();
}

}  // namespace core
