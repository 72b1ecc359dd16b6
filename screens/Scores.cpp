// The high scores: the final cash of the three best careers.

#include <string>

#include "core/GameMain.h"

namespace core {

void GameMain::addScoresListeners() {
    platform::DisplayItem& screen = showScreen("scores");
    onTouch(screen.get("closeBtn"), &GameMain::closeWindow);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        global->addCommas({scores[i]},
                          {&screen.get(screens::numberedName("scoreBox", static_cast<int>(i) + 1))},
                          true, true);
    }
}

void GameMain::removeScoresListeners() {
    offTouch(root().get("closeBtn"), &GameMain::closeWindow);
}

}  // namespace core
