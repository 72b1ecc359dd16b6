#pragma once

#include "platform/DisplayItem.h"
#include "round/OrderCard.h"

// The sample order cards of help and the tutorial: a "Pepperoni Lover's" of
// cheese, tomato and pepperoni on the card's three-kind layout, fourth marker hidden.

namespace screens {

inline constexpr const char* kSampleRecipe = "Pepperoni Lover's";

// Help's cards need 3 cheese, 2 tomato and 3 pepperoni (each help page sets its colour).
inline const day::CardFace kHelpSampleCard{
    3, kSampleRecipe, {3, 2, 3, 0, 0, 0, 0}, {1, 2, 3, 0, 0, 0, 0}, 3, 4, 0x7FA866};
// The tutorial's card needs 3 of each.
inline const day::CardFace kTutorialSampleCard{
    3, kSampleRecipe, {3, 3, 3, 0, 0, 0, 0}, {1, 2, 3, 0, 0, 0, 0}, 3, 4, 0x7FA866};

// A sample card in its ready-to-serve state, named and with its fourth marker hidden.
void showReadyCard(platform::DisplayItem& card);

}  // namespace screens
