// The list of other apps.

#include "core/GameMain.h"

namespace core {

void GameMain::addMoreAppsListeners() {
    platform::DisplayItem& screen = showScreen("apps");
    onTouch(screen.get("closeBtn"), &GameMain::closeWindow);
}

void GameMain::removeMoreAppsListeners() {
    offTouch(root().get("closeBtn"), &GameMain::closeWindow);
}

}  // namespace core
