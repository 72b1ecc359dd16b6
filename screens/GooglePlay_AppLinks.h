#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AppServices.h"
#include "platform/DisplayItem.h"
#include "screens/AppCatalogue.h"

namespace screens {

// The studio's other apps, shown six to a page on the "apps" screen; touching one
// opens its store page.
class GooglePlay_AppLinks {
  public:
    static constexpr std::size_t kPerPage = 6;
    // Puts a list of catalogue places into the order of a visit.
    using Reorder = std::function<void(std::vector<std::size_t>&)>;

    GooglePlay_AppLinks(const std::vector<AppEntry>& catalogue, platform::AppServices& app);

    // The store-page addresses, in the catalogue's fixed order.
    const std::vector<std::string> apps;

    // Keeps the six buttons and the page (from 1). With `reorder`, the visit's order
    // becomes a fresh copy of the catalogue put in order by it; without, the order
    // stays. Each button then shows the app at its place on the page (its picture as
    // its state, its title as its caption), or is hidden past the end of the list.
    void setAppsBtns(const std::vector<platform::DisplayItem*>& buttons, int page,
                     const Reorder& reorder = {});
    // Touch handler of the six buttons: opens the app shown on the touched one.
    void gotoApp(const platform::TouchEvent& event);

  private:
    // The catalogue place shown on button `index` of the page, if there is one.
    std::optional<std::size_t> shownOn(std::size_t index) const;

    std::vector<std::string> titles_;
    platform::AppServices& app_;
    std::vector<std::size_t> appOrder_;  // catalogue places, in the order of this visit
    int p_ = 1;
    std::vector<platform::DisplayItem*> btns_;
};

}  // namespace screens
