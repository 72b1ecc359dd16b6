#include "tests/support/Harness.h"

#include <stdexcept>

namespace testing_support {

Harness::Harness(std::uint64_t seed, std::filesystem::path saveFolder) : seed_(seed) {
    if (saveFolder.empty()) {
        ownFolder_ = std::make_unique<TempFolder>();
        saveFolder = ownFolder_->path();
    }
    saveFolder_ = saveFolder;
}

core::GameMain& Harness::create() {
    game_ = std::make_unique<core::GameMain>(
        core::Services{clock, tweener, audio_, app, CRUST_RUSH_ASSET_DIR, saveFolder_, seed_});
    touchInput_ = std::make_unique<platform::TouchInput>(game_->root());
    return *game_;
}

core::GameMain& Harness::startToMenu() {
    if (!game_) create();
    game_->start();
    while (!game_->started()) advance(100);
    return *game_;
}

void Harness::advance(platform::Millis ms) {
    clock.advance(ms);
    tweener.sample();
}

void Harness::centreOf(const std::string& path, double& x, double& y) {
    platform::Rect box = item(path).stageBounds();
    x = box.x + box.w / 2;
    y = box.y + box.h / 2;
}

void Harness::touch(const std::string& path) {
    double x, y;
    centreOf(path, x, y);
    touchInput_->press(x, y);
    touchInput_->release();
}

void Harness::swipe(const std::string& from, const std::vector<std::string>& over) {
    double x, y;
    centreOf(from, x, y);
    touchInput_->press(x, y);
    for (const auto& path : over) {
        centreOf(path, x, y);
        touchInput_->move(x, y);
    }
    touchInput_->release();
}

}  // namespace testing_support
