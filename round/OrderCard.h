#pragma once

#include <cstdint>
#include <string>

#include "platform/DisplayItem.h"
#include "round/DayState.h"

namespace day {

// What an order card shows: the layout for its number of kinds, the recipe's name,
// each kind in its place with what it still needs, the customer's markers and the
// customer's mood with its colour.
struct CardFace {
    int state = 1;  // the card's layout: how many kinds it shows
    std::string name;
    IngredientCounts needs{};
    IngredientCounts places{};  // 1, 2 ... on the card, or 0 for a kind it does not use
    int markers = 4;            // how many of the four marker icons show
    int mood = 4;               // 0 to 4, 4 the calmest
    std::uint32_t colour = 0;   // the mood's colour
};

// Fills in and shows a card (one of the day's o01 to o04, or a sample one).
void showOrderCard(platform::DisplayItem& card, const CardFace& face);

// Shows a customer's mood on their card twice over: the card takes the mood's colour,
// and the face on it the mood's expression, so that moods differ in shape as well.
void showMood(platform::DisplayItem& card, int mood, std::uint32_t colour);

}  // namespace day
