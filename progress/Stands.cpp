// The treat stand and the drink stand as a day begins.

#include "core/GameMain.h"
#include "progress/StandRules.h"

namespace core {

void GameMain::showTreatStand() {
    platform::DisplayItem& stand = root().get("treatStand");
    stand.setState(progress::treatStandState(treats));
    stand.get("textBox").setText("x" + std::to_string(treats));
}

void GameMain::resetDrinkStand() {
    drinkData.sold = 0;
    platform::DisplayItem& stand = root().get("drinkStand");
    stand.get("textBox").setText("");
    stand.get("masker").setScaleY(0);
}

}  // namespace core
