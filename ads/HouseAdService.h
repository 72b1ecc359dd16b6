#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdvertisingService.h"
#include "platform/AppServices.h"
#include "platform/Clock.h"
#include "platform/DisplayItem.h"
#include "screens/AppCatalogue.h"
#include "screens/Layout.h"

namespace ads {

// The advertising service built into the game where no advertising network can be
// reached: its adverts promote the studio's other apps, one after another. The
// banner is a band across the top of the stage that opens the promoted app's page
// when touched; the interstitial is a full-screen promotion with a close button.
// Both are display items laid on top of the stage. Their "network" delays run on
// the game's clock, and every outcome is reported later on the clock, between the
// game's other events. While the banner shows it moves on to the next app of the
// list every kBannerTurnMs: one timed event and one redraw each time, nothing in
// between.
class HouseAdService : public AdvertisingService {
  public:
    static constexpr platform::Millis kBannerLoadMs = 250;
    static constexpr platform::Millis kInterstitialLoadMs = 800;
    static constexpr platform::Millis kBannerTurnMs = 30'000;

    // Promotes `promotions` in turn, starting at place `firstPromotion` (taken
    // round the list). Its items are made from the layout's symbols "houseBanner"
    // and "houseInterstitial".
    HouseAdService(std::vector<screens::AppEntry> promotions, std::size_t firstPromotion,
                   const screens::Layout& layout, platform::DisplayItem& stage,
                   platform::Clock& clock, platform::AppServices& app);
    ~HouseAdService() override;
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    bool available() const override { return true; }
    void initialise(const std::string& bannerUnitId, const RequestOptions& options) override;
    void showBanner(const BannerPlace& place) override;
    void removeBanner() override;
    // A request while one is loading or ready is taken as the same request.
    void loadInterstitial(const std::string& unitId) override;
    bool interstitialReady() const override { return readyPromotion_.has_value(); }
    void showInterstitial() override;

  private:
    // A load fails without a unit identifier or without anything to promote.
    bool canLoad(const std::string& unitId) const;
    std::size_t takePromotion();
    platform::ItemPtr promotionItem(const char* symbol, std::size_t promotion) const;
    void showPromotion(platform::DisplayItem& advert, std::size_t promotion) const;
    void placeBanner(const BannerPlace& place);
    // When the turn is due the banner shows the next app of the list, and waits again.
    void scheduleBannerTurn();
    void bannerTouched(const platform::TouchEvent& event);
    void interstitialTouched(const platform::TouchEvent& event);
    void closeTouched(const platform::TouchEvent& event);
    void removeItem(std::weak_ptr<platform::DisplayItem>& item);
    void cancel(std::optional<platform::Clock::EventId>& event);

    const std::vector<screens::AppEntry> promotions_;
    std::size_t nextPromotion_;
    const screens::Layout& layout_;
    std::weak_ptr<platform::DisplayItem> stage_;
    platform::Clock& clock_;
    platform::AppServices& app_;
    std::string bannerUnitId_;

    std::optional<platform::Clock::EventId> bannerLoad_, bannerTurn_, interstitialLoad_,
        closeReport_;
    std::weak_ptr<platform::DisplayItem> banner_, interstitial_;
    std::size_t bannerPromotion_ = 0, interstitialPromotion_ = 0;  // what each one shows
    std::optional<std::size_t> readyPromotion_;  // a loaded interstitial, not yet shown
};

}  // namespace ads
