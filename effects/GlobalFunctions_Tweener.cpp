/*
 * Builds the game's ready-made animations out of tweens, setting starting values at once where
 * needed and handing the tweener the values to reach. Longer sequences are chained through closing
 * callbacks: one swing of the pulse adds the next, and each countdown number's tween runs
 * counter(), which shows the next text and grows it again. The countdown keeps its progress in
 * countdownData and in the field's own text, so a second countdown overwrites the first one's
 * record. The pulse and countdown callbacks hold a plain pointer to this object, so it must
 * outlive their tweens.
 */
#include "effects/GlobalFunctions_Tweener.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace effects {

using platform::DisplayItem;
using platform::Ease;
using platform::TweenSpec;

namespace {

constexpr double kPulseSeconds = 1;
constexpr double kCountdownGrowth = 0.25;
constexpr double kCountdownStepSeconds = 1;

// Each number the countdown shows, what it shows next, and whether that is the go.
struct CountdownStepText {
    std::string_view shown, next;
    bool go;
};
// "GO!" stands here only as a next text: once it is shown no row matches, which is how counter()
// knows the count is over.
constexpr CountdownStepText kCountdown[] = {
    {"3", "2", false},
    {"2", "1", false},
    {"1", "GO!", true},
};

// Where the item moves as its scales grow by `amount`.
std::pair<double, double> grownPosition(const OriginalPosition& o, double amount) {
    // Half the growth goes to each side: with equal scales, a 200 by 100 item at (100, 50) growing
    // by 0.25 moves to (75, 37.5).
    double dx = o.width * amount / 2, dy = o.height * amount / 2;
    if (o.scaleX > o.scaleY) dx *= (o.scaleX - o.scaleY) / 100;
    if (o.scaleY > o.scaleX) dy *= (o.scaleY - o.scaleX) / 100;
    return {o.x - dx, o.y - dy};
}

}  // namespace

GlobalFunctions_Tweener::GlobalFunctions_Tweener(platform::Tweener& tweener, PlaySound playSound)
    : tweener_(tweener), playSound_(std::move(playSound)) {}

void GlobalFunctions_Tweener::fade(const std::vector<DisplayItem*>& items,
                                   std::function<void()> onEnd, double delay, double time) {
    // An empty list adds no tween, so onEnd is not called then.
    for (std::size_t i = 0; i < items.size(); ++i) {
        DisplayItem& item = *items[i];
        // Alpha drops before the item is shown, so it stays unseen through the delay instead of
        // standing there at full strength.
        item.setAlpha(0);
        item.setVisible(true);
        const bool last = i + 1 == items.size();
        // onEnd is moved from only in the last round, so no later item finds it empty.
        tweener_.add(item.shared(), TweenSpec{{.alpha = 1.0},
                                              time,
                                              delay,
                                              Ease::Linear,
                                              last ? std::move(onEnd) : std::function<void()>{}});
    }
}

void GlobalFunctions_Tweener::pulseItem(const std::string& direction,
                                        const std::vector<PulseEntry>& entries) {
    if (entries.empty()) return;
    const PulseEntry& first = entries.front();
    // The first item's scale tells which way the swing goes: exactly at rest it leaves, otherwise
    // it returns. With scale 1, amount 0.1 and "up", the swings end at 1.1, 1, 1.1 and so on;
    // another direction gives 0.9 and 1.
    const bool away = first.item->scaleY() == first.scale;
    const double swing = direction == "up" ? first.amount : -first.amount;
    const double target = away ? first.scale + swing : first.scale;
    const Ease ease = away ? Ease::EaseInBack : Ease::EaseOutBack;

    // Only the last item's tween completes the swing; if another item has been
    // destroyed meanwhile, the pulse stops rather than touch it.
    std::vector<std::weak_ptr<DisplayItem>> items;
    for (const PulseEntry& entry : entries) items.push_back(entry.item->weak_from_this());
    auto nextSwing = [this, direction, entries, items] {
        const bool allThere = std::none_of(items.begin(), items.end(),
                                           [](const auto& item) { return item.expired(); });
        if (allThere) pulseItem(direction, entries);
    };

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool last = i + 1 == entries.size();
        tweener_.add(entries[i].item->shared(),
                     TweenSpec{{.scaleX = target, .scaleY = target},
                               kPulseSeconds,
                               0,
                               ease,
                               last ? std::function<void()>(nextSwing) : std::function<void()>{}});
    }
}

void GlobalFunctions_Tweener::xpBar(DisplayItem& experienceBar, double start, double end,
                                    double delay, double time, std::function<void()> onEnd) {
    DisplayItem& fill = experienceBar.get("bar");
    // Set at once, so the bar already stands at `start` while the delay runs.
    fill.setScaleX(start);
    tweener_.add(fill.shared(),
                 TweenSpec{{.scaleX = end}, time, delay, Ease::EaseOutQuart, std::move(onEnd)});
}

void GlobalFunctions_Tweener::startCountdown(DisplayItem& field, CountdownStep onEnd,
                                             CountdownArgs args, bool withSound,
                                             core::Sound countSound, core::Sound goSound) {
    // Recorded before the first growth changes them, as counter() puts the field back to these
    // values at each step.
    countdownData = {&field,    field.scaleX(),        field.x(),
                     field.y(), std::move(onEnd),      std::move(args),
                     withSound, std::move(countSound), std::move(goSound)};
    field.setTakesTouches(false);
    field.setText(std::string(kCountdown[0].shown));
    growCountdownText();
    // This one goes with "3"; counter() plays the others, so a full count has three count sounds
    // and one go sound.
    if (withSound) playSound_(countdownData.countSound);
}

void GlobalFunctions_Tweener::counter() {
    CountdownData& data = countdownData;
    DisplayItem& field = *data.field;
    // fadeScale adds to the present scale, so without this reset a field at scale 1 would grow to
    // 1.25, then 1.5, and drift from its place.
    field.setScale(data.scaleX);
    field.setPosition(data.x, data.y);

    // The field's text is the step counter: text that is not in the table, whatever it is, ends
    // the countdown.
    const auto* step = std::find_if(std::begin(kCountdown), std::end(kCountdown),
                                    [&](const auto& s) { return s.shown == field.text(); });
    if (step == std::end(kCountdown)) {
        field.setText("");
        // Copies, as the step may start a new countdown over this one.
        const CountdownStep onEnd = data.onEnd;
        const CountdownArgs args = data.args;
        if (onEnd) onEnd(args);
        return;
    }
    if (data.withSound) playSound_(step->go ? data.goSound : data.countSound);
    field.setText(std::string(step->next));
    growCountdownText();
}

void GlobalFunctions_Tweener::growCountdownText() {
    fadeScale(Fade::In, {countdownData.field}, kCountdownGrowth, kCountdownStepSeconds,
              [this] { counter(); });
}

void GlobalFunctions_Tweener::fadeScale(Fade mode, const std::vector<DisplayItem*>& items,
                                        double amount, double time, std::function<void()> onEnd,
                                        double delay) {
    // onEnd is copied into each tween, not moved, because it runs once per item: two items call it
    // twice.
    for (DisplayItem* item : items) {
        originalPosition = {item->scaleX(), item->scaleY(), item->width(), item->height(),
                            item->x(),      item->y(),      item};
        // Refers to the one shared record, which the next round overwrites.
        const OriginalPosition& o = originalPosition;
        const double scaleX = o.scaleX + amount, scaleY = o.scaleY + amount;
        if (o.width == o.height) {
            tweener_.add(
                item->shared(),
                TweenSpec{
                    {.scaleX = scaleX, .scaleY = scaleY}, time, 0, Ease::EaseOutQuart, onEnd});
            continue;
        }
        const auto [x, y] = grownPosition(o, amount);
        // The fade starts from its opposite end, whatever alpha the item had before.
        item->setAlpha(mode == Fade::In ? 0 : 1);
        tweener_.add(item->shared(), TweenSpec{{.alpha = mode == Fade::In ? 1.0 : 0.0,
                                                .x = x,
                                                .y = y,
                                                .scaleX = scaleX,
                                                .scaleY = scaleY},
                                               time,
                                               delay,
                                               Ease::EaseOutQuart,
                                               onEnd});
    }
}

}  // namespace effects
