/*
 * Builds the game object around the platform's services and holds small helpers its screens share.
 * Construction loads the opening's art and takes the stage, but leaves components such as global
 * and match null, so helpers using them must wait until start-up has created them. A change of
 * screen is a change of state on the one root item.
 */
#include "core/GameMain.h"

#include <stdexcept>

#include "ads/Android_AdMob.h"
#include "board/Match_3.h"
#include "effects/GlobalFunctions_Particles.h"
#include "effects/GlobalFunctions_Tweener.h"
#include "screens/GooglePlay_AppLinks.h"

namespace core {

// Members initialise in declaration order: services_ comes after the others here, so services is
// moved from only once they have read it, and random exists before draws takes it.
GameMain::GameMain(Services services)
    : clock(services.clock),
      tweener(services.tweener),
      audio(services.audio),
      app(services.app),
      random(services.seed),
      draws(std::make_unique<day::RandomDraws>(random)),
      services_(std::move(services)) {
    std::string error;
    // The opening's art alone: the other screens' follows once it is shown.
    if (!layout_.loadCompiled(error, /*openingOnly=*/true)) {
        throw std::runtime_error("the game's art cannot be read: " + error);
    }
    root_ = layout_.takeStage();
}

GameMain::~GameMain() {
    // app is referenced, not owned, so its signal could otherwise still call into a destroyed
    // game.
    app.keptSavesChanged.detach(platform::Handler<>(this, &GameMain::updateSaveNotice));
}

void GameMain::onTouch(platform::DisplayItem& item,
                       void (GameMain::*method)(const platform::TouchEvent&)) {
    item.attach(platform::TouchKind::Down, platform::TouchHandler(this, method));
}

void GameMain::offTouch(platform::DisplayItem& item,
                        void (GameMain::*method)(const platform::TouchEvent&)) {
    // The handler is built anew, so detaching relies on the same object and method, not on a kept
    // handler.
    item.detach(platform::TouchKind::Down, platform::TouchHandler(this, method));
}

void GameMain::onTouches(platform::DisplayItem& screen, std::span<const TouchBinding> bindings) {
    for (const TouchBinding& binding : bindings) onTouch(screen.get(binding.path), binding.method);
}

void GameMain::offTouches(platform::DisplayItem& screen, std::span<const TouchBinding> bindings) {
    for (const TouchBinding& binding : bindings) offTouch(screen.get(binding.path), binding.method);
}

void GameMain::showStatusTexts(platform::DisplayItem& screen) {
    if (auto* box = screen.find("dayBox")) {
        box->setText("DAY: " + global->formatted(currentDay, false, false));
    }
    if (auto* box = screen.find("levelBox")) {
        box->setText("LEVEL: " + global->formatted(currentLevel, false, false));
    }
    if (auto* box = screen.find("cashBox")) box->setText(global->formatted(gameCash, true, true));
    if (auto* box = screen.find("coinBox")) box->setText(coinCount());
}

std::string GameMain::coinCount() {
    return "x" + global->formatted(gameCoins, false, false);
}

std::vector<platform::DisplayItem*> GameMain::boardItems() const {
    // Column by column, each in row order; the pointers don't own the items, which belong to the
    // board.
    std::vector<platform::DisplayItem*> items;
    for (const auto& column : match->swappableItems) {
        for (const platform::ItemPtr& item : column) items.push_back(item.get());
    }
    return items;
}

platform::DisplayItem& GameMain::showScreen(const std::string& id) {
    if (!root_->setState(id)) throw std::logic_error("no screen " + id);
    return *root_;
}

}  // namespace core
