// Pausing a day: everything that runs in play stands still under the pause window.

#include "core/GameMain.h"

namespace core {

void GameMain::pauseGame(const platform::TouchEvent*) {
    pauseMusic();
    playSound(btn);
    app.lostFocus.detach(platform::Handler<>(this, &GameMain::deactivate));
    gameTimer->stop();
    platform::DisplayItem& window = root().get("popUpWindow");
    window.setState("paused");
    window.setVisible(true);
}

}  // namespace core
