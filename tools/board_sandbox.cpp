// The board on its own in the game's window, to play and look at:
//   board-sandbox [level] [swipe]
// The game starts as usual; when its opening sequence ends, the game screen shows a
// starting board of the level's band (level 1 unless given) in tap mode, or in swipe
// mode with "swipe". Behind the board stands a plain controller: removed items only
// go, new items are ingredients of the band with now and then a power item, a power
// item only goes when it is tapped, and a board without a move is renewed after a
// second. The saved game lives in a folder of its own under the system's temp folder.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "board/Match_3.h"
#include "board/Placeholders.h"
#include "board/StartingBoards.h"
#include "core/GameMain.h"
#include "core/Settings.h"
#include "effects/GlobalFunctions_Tweener.h"
#include "platform/Clock.h"
#include "platform/SessionInput.h"
#include "platform/Tweener.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSystems.h"

namespace {

constexpr int kPowerItemOneIn = 25;
constexpr platform::Millis kRenewDelayMs = 1000;

void playBoard(core::GameMain& game, int level, bool swipe) {
    platform::DisplayItem& root = game.root();
    root.setState("game");
    game.itemsPos = board::placeholderGrid(root);
    root.get("gameFrame").setTakesTouches(false);
    root.get("gameFrame").setChildrenTakeTouches(false);

    board::Match_3& match = *game.match;
    const int kinds = board::kStartingBoardRules[board::startingBoardList(level)].kinds;
    match.mouseOverEnabled = swipe;
    match.functions.removeSwappableItem = [&game, &match](const board::RemovalList& cells,
                                                          bool noMoves) {
        if (!noMoves) {
            match.removeThenAddChildren(game.root(), cells, false);
            return;
        }
        match.endGame(game.root(), false);
        game.clock.callLater(kRenewDelayMs, [&game, &match] {
            match.removeThenAddChildren(game.root(), board::allCells(), true);
        });
    };
    match.functions.addMultiplier = [](double, double) {};
    match.functions.itemCounter = [](const board::KindCounts&) {};
    match.functions.pulseItem = [&game](const std::string& direction,
                                        const std::vector<effects::PulseEntry>& entries) {
        game.tween->pulseItem(direction, entries);
    };
    match.functions.selectItem = [&game, kinds](platform::DisplayItem& item) {
        const int powerItems = static_cast<int>(board::kPowerItemNames.size());
        item.setState(game.random.between(1, kPowerItemOneIn) == 1
                          ? board::powerItemKind(game.random.between(0, powerItems - 1))
                          : game.random.between(1, kinds));
    };
    match.specialItems = {};
    for (std::string_view name : board::kPowerItemNames) {
        match.specialItems.names.emplace_back(name);
        match.specialItems.handlers.push_back([&match](board::Cell cell) {
            match.functions.removeSwappableItem(board::RemovalList{{cell}}, false);
        });
    }

    match.getPos(game.itemsPos);
    match.addChildren(root, board::drawStartingBoard(game.itemSetter, level, *game.draws));
    match.checkMatches();
    match.startHelpTimer();
}

int run(int level, bool swipe) {
    const std::filesystem::path assets = CRUST_RUSH_ASSET_DIR;
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / "crust-rush-board-sandbox";
    std::filesystem::create_directories(saves);
    platform::SdlSystems sdl;
    platform::SdlApp app(assets / "art");
    app.openWindow();
    platform::SdlAudio audio;
    platform::Clock clock;
    platform::Tweener tweener(clock);
    core::GameMain game(core::Services{clock, tweener, audio, app, assets, saves, 1});
    game.start();
    clock.callLater(core::settings::kOpeningSequenceMs, [&] { playBoard(game, level, swipe); });
    platform::SessionInput input(clock, tweener, game.root(), app);
    app.run(game.root(), input, tweener);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int level = argc > 1 ? std::atoi(argv[1]) : 1;
    const bool swipe = argc > 2 && std::string(argv[2]) == "swipe";
    try {
        return run(level < 1 ? 1 : level, swipe);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "board-sandbox: %s\n", error.what());
        return 1;
    }
}
