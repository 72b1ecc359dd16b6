/*
 * Shows one page of the app catalogue on a set of buttons and opens the address behind a touched
 * one. Addresses and titles stay in catalogue order, while appOrder_ holds the indices to show.
 * Drawing and touch handling both go through shownOn, so a button opens the app it displays.
 */
#include "screens/GooglePlay_AppLinks.h"

#include <algorithm>
#include <numeric>

namespace screens {

namespace {

std::vector<std::string> addressesOf(const std::vector<AppEntry>& catalogue) {
    std::vector<std::string> addresses;
    for (const AppEntry& entry : catalogue) addresses.push_back(entry.address);
    return addresses;
}

std::vector<std::size_t> inCatalogueOrder(std::size_t count) {
    std::vector<std::size_t> places(count);
    std::iota(places.begin(), places.end(), std::size_t{0});
    return places;
}

}  // namespace

GooglePlay_AppLinks::GooglePlay_AppLinks(const std::vector<AppEntry>& catalogue,
                                         platform::AppServices& app)
    : apps(addressesOf(catalogue)), app_(app), appOrder_(inCatalogueOrder(catalogue.size())) {
    for (const AppEntry& entry : catalogue) titles_.push_back(entry.title);
}

void GooglePlay_AppLinks::setAppsBtns(const std::vector<platform::DisplayItem*>& buttons, int page,
                                      const Reorder& reorder) {
    btns_ = buttons;
    // Pages count from 1, and a lower number shows the first page.
    p_ = std::max(page, 1);
    // Without a reorder function the last order stays, so turning pages does not reshuffle. The
    // function must leave valid catalogue indices, as they are used unchecked.
    if (reorder) {
        appOrder_ = inCatalogueOrder(apps.size());
        reorder(appOrder_);
    }
    for (std::size_t i = 0; i < btns_.size(); ++i) {
        platform::DisplayItem& button = *btns_[i];
        const std::optional<std::size_t> place = shownOn(i);
        button.setVisible(place.has_value());
        if (!place) continue;
        button.setState(static_cast<int>(*place) + 1);
        button.get("caption").setText(titles_[*place]);
    }
}

void GooglePlay_AppLinks::gotoApp(const platform::TouchEvent& event) {
    const auto touched = std::find(btns_.begin(), btns_.end(), event.currentTarget);
    // A touch from an item outside the current buttons is ignored.
    if (touched == btns_.end()) return;
    if (const auto place = shownOn(static_cast<std::size_t>(touched - btns_.begin()))) {
        app_.openUrl(apps[*place]);
    }
}

std::optional<std::size_t> GooglePlay_AppLinks::shownOn(std::size_t index) const {
    // Index 3 on page 2 gives position kPerPage + 3. Positions past the last app give none, which
    // hides the button.
    const std::size_t position = static_cast<std::size_t>(p_ - 1) * kPerPage + index;
    if (position >= appOrder_.size()) return std::nullopt;
    return appOrder_[position];
}

}  // namespace screens
