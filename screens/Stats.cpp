// The career statistics.

#include "core/GameMain.h"

namespace core {

void GameMain::addStatsListeners() {
    platform::DisplayItem& screen = showScreen("stats");
    onTouch(screen.get("backBtn"), &GameMain::goBack);
}

void GameMain::removeStatsListeners() {
    offTouch(root().get("backBtn"), &GameMain::goBack);
}

}  // namespace core
