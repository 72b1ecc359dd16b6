/*
 * Fills the parts that the shop screens have in common, reaching each by its child name. pageItems
 * and itemPosition number the item buttons the same way, so a position from one is an index into
 * the other's list. The remaining functions write a screen or an item from values the caller
 * passes in, and nothing is kept here between calls.
 */
#include "progress/ShopPages.h"

#include <string>

#include "progress/ShopRules.h"
#include "screens/ScreenParts.h"
#include "util/GlobalFunctions.h"

namespace progress {

using platform::DisplayItem;

std::vector<DisplayItem*> pageItems(DisplayItem& screen, int most) {
    std::vector<DisplayItem*> items;
    DisplayItem& page = screen.get("contents");
    for (int i = 0; i < most; ++i) {
        DisplayItem* item = page.find(screens::numberedName("btn", i + 1));
        // The first missing number ends the list, so the buttons must be numbered without a gap:
        // with btn01, btn02 and btn04 on the page, two are returned.
        if (!item) break;
        items.push_back(item);
    }
    return items;
}

int itemPosition(const DisplayItem& item, int most) {
    for (int i = 0; i < most; ++i) {
        if (item.name() == screens::numberedName("btn", i + 1)) return i;
    }
    return -1;
}

void showPageTurns(DisplayItem& screen, int page, int pages) {
    screen.get("prevBtn").setVisible(page > 1);
    screen.get("nextBtn").setVisible(page < pages);
}

void clearFeedbackOnTurn(DisplayItem& screen) {
    DisplayItem& feedback = screen.get("feedbackBox");
    if (feedback.text() != kWelcomeText) feedback.setText("");
}

std::string recipeValueText(const core::Recipe& recipe) {
    return "COSTS: " + util::GlobalFunctions::roundedMoney(recipe.price);
}

void showRecipeItem(DisplayItem& item, const core::ShopRecipe& recipe, int row, bool owned,
                    const core::IngredientTable& ingredients) {
    item.setVisible(true);
    item.get("picture").setState(row + 1);
    item.get("nameBox").setText(upperCase(recipe.name));
    item.get("valueBox").setText(recipeValueText(recipe.recipe));
    item.get("ingredientsBox").setText(requiresText(recipe.recipe, ingredients));
    item.get("btn").setState(owned ? "owned" : "forSale");
    item.get("padlock").setVisible(false);
}

}  // namespace progress
