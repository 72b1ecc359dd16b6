/*
 * Builds a game and its session input as a pair over one clock and one tweener, and turns item
 * paths into presses at the items' centres. create or startToMenu has to come first, since touches
 * and advances go through pointers that are null until then.
 */
#include "tools/sim/HeadlessGame.h"

namespace sim {

HeadlessGame::HeadlessGame(std::uint64_t seed, std::filesystem::path saveFolder, bool savesInMemory)
    : saveFolder_(std::move(saveFolder)), savesInMemory_(savesInMemory), seed_(seed) {}

HeadlessGame::~HeadlessGame() = default;

core::GameMain& HeadlessGame::create() {
    // The input was built on the old game's root, so it goes before that game does.
    input_.reset();
    game_.reset();  // the store's folder lock goes with the old game
    game_ = std::make_unique<core::GameMain>(core::Services{
        clock, tweener, audio_, app, CRUST_RUSH_ASSET_DIR, saveFolder_, seed_, savesInMemory_});
    input_ = std::make_unique<platform::SessionInput>(clock, tweener, game_->root(), app);
    return *game_;
}

core::GameMain& HeadlessGame::startToMenu() {
    // A game already built is kept, so a caller can create it and adjust it before the start.
    if (!game_) create();
    game_->start();
    while (!game_->started()) advance(100);
    return *game_;
}

void HeadlessGame::advance(platform::Millis ms) {
    input_->advance(ms);
    tweener.sample();
}

void HeadlessGame::centreOf(const platform::DisplayItem& shown, double& x, double& y) {
    tweener.sample();  // where the item is shown now
    platform::Rect box = shown.stageBounds();
    x = box.x + box.w / 2;
    y = box.y + box.h / 2;
}

void HeadlessGame::touch(const std::string& path) {
    touch(item(path));
}

void HeadlessGame::touch(const platform::DisplayItem& shown) {
    double x, y;
    centreOf(shown, x, y);
    input_->press(x, y);
    input_->release();
}

void HeadlessGame::swipe(const std::string& from, const std::vector<std::string>& over) {
    double x, y;
    centreOf(item(from), x, y);
    input_->press(x, y);
    // Each centre is worked out only when the finger gets there, so items that moved during the
    // swipe are still met.
    for (const auto& path : over) {
        centreOf(item(path), x, y);
        input_->move(x, y);
    }
    input_->release();
}

}  // namespace sim
