// The career statistics: totals of every day ever played.

#include <array>
#include <string>

#include "core/GameMain.h"

namespace core {

namespace {

// The rows shown, in the order of `stats`: orders served, drinks sold, sales, tips,
// profit, customers lost. Counts are whole numbers, the rest dollars with cents.
constexpr std::array<bool, 6> kShownAsMoney{false, false, true, true, true, false};

}  // namespace

void GameMain::addStatsListeners() {
    platform::DisplayItem& screen = showScreen("stats");
    onTouch(screen.get("backBtn"), &GameMain::goBack);
    for (std::size_t i = 0; i < kShownAsMoney.size(); ++i) {
        const bool money = kShownAsMoney[i];
        global->addCommas({stats[i]},
                          {&screen.get(screens::numberedName("statBox", static_cast<int>(i) + 1))},
                          money, money);
    }
}

void GameMain::removeStatsListeners() {
    offTouch(root().get("backBtn"), &GameMain::goBack);
}

}  // namespace core
