/*
 * Puts a CardFace on one display card; showMood also stands alone, so a mood drop repaints the
 * card without refilling it.
 */
#include "round/OrderCard.h"

#include "screens/ScreenParts.h"

namespace day {

void showOrderCard(platform::DisplayItem& card, const CardFace& face) {
    card.setState(face.state);
    card.get("orderBox").setText(face.name);
    for (int kind = 0; kind < core::kIngredientKinds; ++kind) {
        const int place = face.places[kind];
        if (place == 0) continue;
        platform::DisplayItem* holder = card.find(screens::numberedName("i", place));
        if (!holder) continue;
        // Kinds count from 0 here and states from 1: the kind at index 2 shows state 3.
        holder->setState(kind + 1);
        holder->get("textBox/textBox").setText(std::to_string(face.needs[kind]));
    }
    for (int i = 0; i < 4; ++i) {
        // With 3 markers, h1 to h3 get alpha 1 and h4 gets 0, so a reused card drops its surplus.
        card.get("h" + std::to_string(i + 1)).setAlpha(i < face.markers ? 1 : 0);
    }
    showMood(card, face.mood, face.colour);
    card.setVisible(true);
}

void showMood(platform::DisplayItem& card, int mood, std::uint32_t colour) {
    card.get("bg").setTint(colour);
    card.get("mood").setState(mood + 1);
}

}  // namespace day
