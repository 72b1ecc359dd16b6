// Experience and level-ups: the results' experience bar fills, each full bar is a
// level, and the level reached pops up with its news and its free reward.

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
    const int need = progress::xpNeed(xpLevels, currentLevel);
    const double fill = experienceBar().get("bar").scaleX();
    if (currentXP >= need) {
        currentXP -= need;
        tween->xpBar(experienceBar(), fill, 1, kBarDelay, kBarTime, [this] { levelUp(); });
    } else {
        tween->xpBar(experienceBar(), fill, static_cast<double>(currentXP) / need, kBarDelay,
                     kBarTime, [this] { addBtns(); });
    }
}

void GameMain::levelUp() {
    particles->addFlurryParticles(kFlurryColours, 7, 380, 700, root());
    ++currentLevel;
    playSound(poof);
    experienceBar().get("bar").setScaleX(0);
    if (currentLevel == maxLevel) {
        addBtns();
        return;
    }
    grabXPData();
    const int need = xpData.xpNeeded;
    if (currentXP >= need) {
        currentXP -= need;
        tween->xpBar(experienceBar(), 0, 1, kBarDelay, kBarTime, [this] { levelUp(); });
        return;
    }
    tween->xpBar(experienceBar(), 0, static_cast<double>(currentXP) / need, kBarDelay, kBarTime,
                 [this] { addBtns(); });
    showLevelUpPopUp();
}

void GameMain::showLevelUpPopUp() {
    DisplayItem& window = resultsWindow().get("levelUpWindow");
    DisplayItem& popUp = window.get("popUp");
    const progress::PopUpLayout layout = progress::popUpLayout(unlockables, currentLevel);
    popUp.setState(progress::kPopUpLayoutStates[static_cast<int>(layout)]);
    popUp.get("levelBox").setText("YOU ARE NOW LEVEL " + std::to_string(currentLevel));
    if (layout != progress::PopUpLayout::Plain) {
        // Only a level with an entry has a layout other than the plain one.
        const core::Unlockable& news = unlockables[currentLevel - 1];
        popUp.get("unlockBox01").setText(news.lines.at(0));
        if (layout == progress::PopUpLayout::TwoLines) {
            popUp.get("unlockBox02").setText(news.lines.at(1));
        }
        if (layout == progress::PopUpLayout::PowerItem) {
            popUp.get("specialItem").setState(news.powerItem);
        }
    }
    progress::grantLevelReward(currentLevel, freeTreats, freeCoins, treats, gameCoins);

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
