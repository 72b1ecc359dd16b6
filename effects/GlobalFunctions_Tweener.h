#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Sound.h"
#include "platform/DisplayItem.h"
#include "platform/Tweener.h"

namespace effects {

// One item of the move hint's pulse: the item, its resting position and scale, and
// how far the pulse takes its scale from that.
struct PulseEntry {
    platform::DisplayItem* item;
    double x, y, scale, amount;
};

enum class Fade { In, Out };

// What fadeScale recorded of the item it last animated.
struct OriginalPosition {
    double scaleX = 1, scaleY = 1, width = 0, height = 0, x = 0, y = 0;
    platform::DisplayItem* item = nullptr;
};

// The countdown's closing step is given its argument list as one argument.
using CountdownArgs = std::vector<bool>;
using CountdownStep = std::function<void(const CountdownArgs&)>;

// The running countdown: its text field as it stood, what to call at the end, and
// its sounds.
struct CountdownData {
    platform::DisplayItem* field = nullptr;
    double scaleX = 1, x = 0, y = 0;
    CountdownStep onEnd;
    CountdownArgs args;
    bool withSound = false;
    core::Sound countSound, goSound;
};

// The game's ready-made animations: fading in, the hint pulse, the experience bar
// and the "3", "2", "1", "GO!" countdown that starts a day. Every closing step runs
// on the clock, after the animated values have reached their ends.
class GlobalFunctions_Tweener {
  public:
    using PlaySound = std::function<void(const core::Sound&)>;
    GlobalFunctions_Tweener(platform::Tweener& tweener, PlaySound playSound);

    // Shows each item at alpha 0 and fades it in; the last item's fade calls onEnd.
    void fade(const std::vector<platform::DisplayItem*>& items, std::function<void()> onEnd = {},
              double delay = 0, double time = 0.5);

    // Pulses the items' scale away from the first entry's base scale ("up" grows,
    // any other direction shrinks) and back, 1 s each way, until their tweens are
    // removed. The last item's tween drives the next swing, so the items keep in step.
    void pulseItem(const std::string& direction, const std::vector<PulseEntry>& entries);

    // Sets the horizontal scale of the bar's inner fill `bar` to `start` and moves it
    // to `end` after the delay; then calls onEnd.
    void xpBar(platform::DisplayItem& experienceBar, double start, double end, double delay = 0,
               double time = 2, std::function<void()> onEnd = {});

    // Counts "3", "2", "1", "GO!" on the text field, one second each, each growing and
    // fading in, then empties the field and calls onEnd with args. The count and go
    // sounds play only with withSound; the countdown takes 4 s either way.
    void startCountdown(platform::DisplayItem& field, CountdownStep onEnd, CountdownArgs args,
                        bool withSound, core::Sound countSound, core::Sound goSound);

    // Grows each item's scales by `amount` while it fades (in or out), moving it so it
    // stays roughly centred; a square item only grows, at once and whatever the mode.
    // Each item's tween calls onEnd.
    void fadeScale(Fade mode, const std::vector<platform::DisplayItem*>& items, double amount,
                   double time, std::function<void()> onEnd = {}, double delay = 0);

    CountdownData countdownData;
    OriginalPosition originalPosition;

  private:
    void counter();  // the countdown's step, run as each number's animation ends
    void growCountdownText();

    platform::Tweener& tweener_;
    PlaySound playSound_;
};

}  // namespace effects
