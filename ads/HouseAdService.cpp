/*
 * Acts as an advertising service using timed events and display items. A load is a delayed
 * callback that checks there is something to promote, takes the next app and emits loaded or
 * failedToLoad. A banner is placed within that callback, while an interstitial only has its app
 * reserved and gets its item when shown. Both kinds draw on one shared position in the list.
 * Pending events keep their identifiers so that they can be cancelled, and items are held weakly,
 * so an expired reference means that advert is gone.
 */
#include "ads/HouseAdService.h"

namespace ads {

namespace {

// The stage the adverts are laid on.
constexpr double kStageWidth = 480;
constexpr double kStageHeight = 800;

// The captions of the buttons that open the promoted app's page: they say what the
// touch does, so that they are not taken for the game's own PLAY.
constexpr const char* kGetCaption = "GET IT FREE";
constexpr const char* kBannerGetCaption = "GET";

using platform::TouchHandler;
using platform::TouchKind;

}  // namespace

// promotions_ is declared before nextPromotion_, so the list is already filled when its size is
// read. With 5 apps a firstPromotion of 12 starts at place 2; an empty list starts at 0, which
// avoids a division by zero.
HouseAdService::HouseAdService(std::vector<screens::AppEntry> promotions,
                               std::size_t firstPromotion, const screens::Layout& layout,
                               platform::DisplayItem& stage, platform::Clock& clock,
                               platform::AppServices& app)
    : promotions_(std::move(promotions)),
      nextPromotion_(promotions_.empty() ? 0 : firstPromotion % promotions_.size()),
      layout_(layout),
      stage_(stage.shared()),
      clock_(clock),
      app_(app) {}

// The timed callbacks capture this and the touch handlers are bound to it, so events and items
// must both go before the object does.
HouseAdService::~HouseAdService() {
    cancel(bannerLoad_);
    cancel(bannerTurn_);
    cancel(interstitialLoad_);
    cancel(closeReport_);
    removeItem(banner_);
    removeItem(interstitial_);
}

void HouseAdService::initialise(const std::string& bannerUnitId, const RequestOptions&) {
    bannerUnitId_ = bannerUnitId;
}

void HouseAdService::showBanner(const BannerPlace& place) {
    // Also cancels a load still waiting, so of two quick calls only the later place gets a banner.
    removeBanner();
    bannerLoad_ = clock_.callLater(kBannerLoadMs, [this, place] {
        bannerLoad_.reset();
        if (!canLoad(bannerUnitId_)) {
            failedToLoad.emit(AdKind::Banner);
            return;
        }
        placeBanner(place);
        loaded.emit(AdKind::Banner);
    });
}

void HouseAdService::removeBanner() {
    cancel(bannerLoad_);
    cancel(bannerTurn_);
    removeItem(banner_);
}

void HouseAdService::loadInterstitial(const std::string& unitId) {
    if (interstitialLoad_ || readyPromotion_) return;
    interstitialLoad_ = clock_.callLater(kInterstitialLoadMs, [this, unitId] {
        interstitialLoad_.reset();
        if (!canLoad(unitId)) {
            failedToLoad.emit(AdKind::Interstitial);
            return;
        }
        // The app is taken only once the load succeeds, so a failed load uses up no turn.
        readyPromotion_ = takePromotion();
        loaded.emit(AdKind::Interstitial);
    });
}

void HouseAdService::showInterstitial() {
    auto stage = stage_.lock();
    if (!readyPromotion_ || !stage || interstitial_.lock()) return;
    // The index is copied because interstitialTouched needs it after readyPromotion_ is emptied.
    // Emptying it makes interstitialReady false and lets the next load start while this advert is
    // still up.
    interstitialPromotion_ = *readyPromotion_;
    readyPromotion_.reset();
    platform::ItemPtr item = promotionItem("houseInterstitial", interstitialPromotion_);
    // The whole screen belongs to the advert until it is closed: touches elsewhere
    // on it reach nothing of the game.
    item->get("getBtn/caption").setText(kGetCaption);
    item->get("getBtn").attach(TouchKind::Down,
                               TouchHandler(this, &HouseAdService::interstitialTouched));
    item->get("closeBtn")
        .attach(TouchKind::Down, TouchHandler(this, &HouseAdService::closeTouched));
    stage->addChild(item);
    interstitial_ = item;
}

bool HouseAdService::canLoad(const std::string& unitId) const {
    return !unitId.empty() && !promotions_.empty();
}

// The list must not be empty, or the remainder divides by zero; both callers run after canLoad has
// checked. With 3 apps the places go 0, 1, 2, 0.
std::size_t HouseAdService::takePromotion() {
    const std::size_t promotion = nextPromotion_;
    nextPromotion_ = (nextPromotion_ + 1) % promotions_.size();
    return promotion;
}

platform::ItemPtr HouseAdService::promotionItem(const char* symbol, std::size_t promotion) const {
    platform::ItemPtr item = layout_.instantiate(symbol);
    showPromotion(*item, promotion);
    return item;
}

void HouseAdService::showPromotion(platform::DisplayItem& advert, std::size_t promotion) const {
    // The picture's states count from 1, the list's places from 0.
    advert.get("picture").setState(static_cast<int>(promotion) + 1);
    advert.get("title").setText(promotions_[promotion].title);
}

void HouseAdService::placeBanner(const BannerPlace& place) {
    auto stage = stage_.lock();
    if (!stage) return;
    bannerPromotion_ = takePromotion();
    platform::ItemPtr banner = promotionItem("houseBanner", bannerPromotion_);
    // A banner 320 wide leaves 160 spare: x is 80 when centred and 160 at the right.
    const double spare = kStageWidth - banner->width();
    // A full-width banner always starts at the left edge.
    const double x = place.size == BannerSize::FullWidth || place.align == BannerAlign::Left ? 0
                     : place.align == BannerAlign::Right                                     ? spare
                                                         : spare / 2;
    const double y = place.edge == BannerEdge::Top ? 0 : kStageHeight - banner->height();
    banner->setPosition(x, y);
    banner->attach(TouchKind::Down, TouchHandler(this, &HouseAdService::bannerTouched));
    banner->get("get").setText(kBannerGetCaption);
    stage->addChild(banner);
    banner_ = banner;
    scheduleBannerTurn();
}

void HouseAdService::scheduleBannerTurn() {
    bannerTurn_ = clock_.callLater(kBannerTurnMs, [this] {
        bannerTurn_.reset();
        auto banner = banner_.lock();
        if (!banner) return;
        // The turn steps from the banner's own place and leaves nextPromotion_ alone, so it does
        // not change which app the next load takes.
        bannerPromotion_ = (bannerPromotion_ + 1) % promotions_.size();
        showPromotion(*banner, bannerPromotion_);
        scheduleBannerTurn();
    });
}

void HouseAdService::bannerTouched(const platform::TouchEvent&) {
    // The index is read at the touch, so the page opened is that of the app now showing, even
    // after turns.
    app_.openUrl(promotions_[bannerPromotion_].address);
}

void HouseAdService::interstitialTouched(const platform::TouchEvent&) {
    app_.openUrl(promotions_[interstitialPromotion_].address);
}

void HouseAdService::closeTouched(const platform::TouchEvent&) {
    removeItem(interstitial_);
    // A wait of 0 still goes through the clock, so listeners hear of the closing as a separate
    // event and not inside this touch handler.
    closeReport_ = clock_.callLater(0, [this] {
        closeReport_.reset();
        interstitialClosed.emit();
    });
}

void HouseAdService::removeItem(std::weak_ptr<platform::DisplayItem>& item) {
    if (auto shown = item.lock()) shown->removeFromParent();
    item.reset();
}

// Takes the member by reference to clear it too. Each callback resets its own identifier first, so
// one that is still set belongs to an event that has not yet run.
void HouseAdService::cancel(std::optional<platform::Clock::EventId>& event) {
    if (event) clock_.cancel(*event);
    event.reset();
}

}  // namespace ads
