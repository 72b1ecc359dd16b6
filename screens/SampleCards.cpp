/*
 * Dresses a given card as ready to serve, switching its state before it reaches for the children
 * it changes.
 */
#include "screens/SampleCards.h"

namespace screens {

void showReadyCard(platform::DisplayItem& card) {
    card.setState("ready");
    card.get("orderBox").setText(kSampleRecipe);
    card.get("h4").setAlpha(0);
}

}  // namespace screens
