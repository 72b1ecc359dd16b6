#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/TouchInput.h"
#include "screens/ScreenParts.h"
#include "tests/support/Harness.h"
#include "tests/support/ScriptedDraws.h"
#include "tools/sim/DayDriver.h"

namespace testing_support {

// The day's recipes at levels 1 to 19, by their place in the day's list.
enum DayRecipe {
    kCheese = 0,       // 3 cheese, 3 tomato: $5.00
    kSuperCheese = 1,  // 6 cheese, 3 tomato: $5.50
    kPepperoni = 2,    // 3 cheese, 3 tomato, 6 pepperoni: $6.00
    kUltimateCheese = 3,
    kRedBaron = 4,
    kPepperoniLovers = 5,
    kInferno = 6,       // 3 cheese, 3 tomato, 3 jalapeno: $7.00
    kSpicySpecial = 7,  // 3 cheese, 3 tomato, 3 pepperoni, 5 jalapeno: $8.50
};

// A new game (level 1, $100.00, 5 coins, no boosts) on its day menu, played through
// the real buttons, whose day's draws a test scripts from any moment on.
struct PlayedDay {
    Harness h;
    sim::DayDriver driver{h};
    core::GameMain& game = driver.game();

    PlayedDay() { driver.toDayMenu(); }
    // The day menu's START: the day is set up and its window opens.
    void toStartWindow() { driver.toStartWindow(); }
    // The window's START and the countdown: play begins.
    void startPlay() { driver.startPlay(); }

    // From now on the day's rules draw these, in order.
    void script(ScriptedDraws::Script draws) {
        game.draws = std::make_unique<ScriptedDraws>(std::move(draws));
    }
    // Back to the game's own generator; every scripted draw must have been used.
    void unscript() { game.draws = std::make_unique<day::RandomDraws>(game.random); }

    // The whole-number draws from START to the first customer: the two bonus-boost
    // offers as drawn (the second from the four left), the starting board's place in
    // its list, then the four first delays in half-seconds, as drawn (the game sorts
    // them).
    static std::vector<int> startDraws(std::array<int, 4> firstDelays,
                                       std::array<int, 2> offers = {0, 0}, int board = 0) {
        return {offers[0],      offers[1],      board,         firstDelays[0],
                firstDelays[1], firstDelays[2], firstDelays[3]};
    }

    // The order card of a slot, and where its ingredient holders' counts are.
    static std::string card(int slot) { return screens::numberedName("o", slot + 1); }
    static std::string holderCount(int slot, int place) {
        return card(slot) + "/" + screens::numberedName("i", place) + "/textBox/textBox";
    }
    bool cardShown(int slot) { return h.item(card(slot)).visible(); }

    // Matched ingredients as the board reports them: entry k counts kind k + 1.
    void match(std::vector<std::pair<int, int>> kindsAndCounts) {
        board::KindCounts counts{};
        for (auto [kind, count] : kindsAndCounts) counts[kind - 1] = count;
        game.itemCounter(counts);
    }

    // A point of the item's box (sampled every 4 units) where a touch would reach the
    // item, or something in it, that answers touches; none when the item is covered or
    // deaf.
    std::optional<std::pair<double, double>> liveSpot(platform::DisplayItem& item) {
        const platform::TouchInput finger(game.root());
        const platform::Rect box = item.stageBounds();
        for (double x = box.x + 1; x < box.x + box.w; x += 4) {
            for (double y = box.y + 1; y < box.y + box.h; y += 4) {
                bool answers = false;
                for (platform::DisplayItem* hit = finger.itemAt(x, y); hit; hit = hit->parent()) {
                    answers = answers || !hit->touches(platform::TouchKind::Down).empty() ||
                              !hit->touches(platform::TouchKind::Over).empty();
                    if (hit != &item) continue;
                    if (answers) return std::pair{x, y};
                    break;
                }
            }
        }
        return std::nullopt;
    }

    // Sounds played since the last call.
    std::vector<std::string> newSounds() {
        std::vector<std::string> sounds = h.sounds();
        h.clearSounds();
        return sounds;
    }
};

}  // namespace testing_support
