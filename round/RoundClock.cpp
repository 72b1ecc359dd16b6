// The day's clock: one tick a second counts the day down, advances a drink being
// made and wears down the waiting customers' patience.

#include "core/GameMain.h"

namespace core {

void GameMain::calculateTime() {
    if (gameTime > 0) {
        --gameTime;
        global->calculateGameTime(gameTime, root().get("timeBox"));
        if (gameTime < 10) playSound(tick);
    } else {
        endRound();
        return;
    }
    advanceDrink();
    wearDownPatience();
}

}  // namespace core
