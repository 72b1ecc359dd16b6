#include "core/GameMain.h"

#include <stdexcept>

#include "ads/Android_AdMob.h"
#include "board/Match_3.h"
#include "effects/GlobalFunctions_Particles.h"
#include "effects/GlobalFunctions_Tweener.h"
#include "screens/GooglePlay_AppLinks.h"

namespace core {

GameMain::GameMain(Services services)
    : clock(services.clock),
      tweener(services.tweener),
      audio(services.audio),
      app(services.app),
      random(services.seed),
      services_(std::move(services)) {
    std::string error;
    if (!layout_.load(services_.assetFolder / "layout", error)) {
        throw std::runtime_error("the game's art cannot be read: " + error);
    }
    root_ = layout_.takeStage();
}

GameMain::~GameMain() = default;

void GameMain::onTouch(platform::DisplayItem& item,
                       void (GameMain::*method)(const platform::TouchEvent&)) {
    item.attach(platform::TouchKind::Down, platform::TouchHandler(this, method));
}

void GameMain::offTouch(platform::DisplayItem& item,
                        void (GameMain::*method)(const platform::TouchEvent&)) {
    item.detach(platform::TouchKind::Down, platform::TouchHandler(this, method));
}

platform::DisplayItem& GameMain::showScreen(const std::string& id) {
    if (!root_->setState(id)) throw std::logic_error("no screen " + id);
    return *root_;
}

}  // namespace core
