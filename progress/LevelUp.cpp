// Experience and level-ups as the results show them: the levels were worked out and
// kept with the day's credit (progress::levelUps); the bar fills once for each, and
// the level reached pops up with its news and its free reward.

#include "core/GameMain.h"
#include "effects/GlobalFunctions_Particles.h"
#include "effects/GlobalFunctions_Tweener.h"
#include "progress/ResultsRules.h"

namespace core {

using platform::DisplayItem;
using platform::TouchEvent;

namespace {

constexpr double kBarDelay = 0.5;  // seconds, before each fill of the bar
constexpr double kBarTime = 1.5;
const std::vector<std::string> kFlurryColours{"red", "orange", "green", "white"};

// The pop-up fades in with its window, and meanwhile grows from half its drawn size.
constexpr double kWindowDelay = 2, kWindowTime = 0.5;
constexpr double kPopUpDelay = 1.5, kPopUpTime = 1;

}  // namespace

DisplayItem& GameMain::experienceBar() {
    return resultsWindow().get("xpBar");
}

void GameMain::tweenXPBar() {
    playSound(xpUp);
    fillXPBar(0);
}

void GameMain::fillXPBar(std::size_t link) {
    const progress::BarFill fill = dayLevelUps.fills.at(link);
    const bool reachesLevel = link < dayLevelUps.levels.size();
    tween->xpBar(experienceBar(), fill.from, fill.to, kBarDelay, kBarTime, [this, reachesLevel] {
        if (reachesLevel) {
            levelUp();
        } else {
            addBtns();
        }
    });
}

// The level was credited with the day: the bar only shows it reached.
void GameMain::levelUp() {
    particles->addFlurryParticles(kFlurryColours, 7, 380, 700, root());
    ++levelsShown;
    playSound(poof);
    experienceBar().get("bar").setScaleX(0);
    const bool lastLevel = levelsShown == dayLevelUps.levels.size();
    if (lastLevel && dayLevelUps.careerEnds) {
        addBtns();
        return;
    }
    fillXPBar(levelsShown);
    if (lastLevel) showLevelUpPopUp();
}

void GameMain::showLevelUpPopUp() {
    DisplayItem& window = resultsWindow().get("levelUpWindow");
    DisplayItem& popUp = window.get("popUp");
    const int level = dayLevelUps.level;
    const progress::PopUpLayout layout = progress::popUpLayout(unlockables, level);
    popUp.setState(progress::kPopUpLayoutStates[static_cast<int>(layout)]);
    popUp.get("levelBox").setText("YOU ARE NOW LEVEL " + std::to_string(level));
    if (layout != progress::PopUpLayout::Plain) {
        // Only a level with an entry has a layout other than the plain one.
        const core::Unlockable& news = unlockables[level - 1];
        popUp.get("unlockBox01").setText(news.lines.at(0));
        if (layout == progress::PopUpLayout::TwoLines) {
            popUp.get("unlockBox02").setText(news.lines.at(1));
        }
        if (layout == progress::PopUpLayout::PowerItem) {
            popUp.get("specialItem").setState(news.powerItem);
        }
    }
    // The reward came with the credit; the game screen behind shows a free coin now.
    root().get("coinBox").setText(coinCount());

    tween->fade({&window}, {}, kWindowDelay, kWindowTime);
    // The pop-up's origin is its centre, so it grows in place.
    popUp.setScale(0.5);
    popUp.setAlpha(0);
    popUp.setVisible(true);
    tweener.add(popUp.shared(), platform::TweenSpec{{.alpha = 1.0, .scaleX = 1.0, .scaleY = 1.0},
                                                    kPopUpTime,
                                                    kPopUpDelay,
                                                    platform::Ease::EaseOutBack,
                                                    {}});
    onTouch(popUp.get("okBtn"), &GameMain::okConfirm);
}

void GameMain::okConfirm(const TouchEvent&) {
    playSound(btn);
    DisplayItem& window = resultsWindow().get("levelUpWindow");
    offTouch(window.get("popUp").get("okBtn"), &GameMain::okConfirm);
    window.setVisible(false);
}

}  // namespace core
