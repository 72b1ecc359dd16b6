#pragma once

#include <string>
#include <vector>

#include "core/GameTables.h"
#include "platform/DisplayItem.h"

// The parts of a shop's screen that the shop and the coin shop share: the item
// buttons btn01, btn02 ... of the page in the screen's "contents", the page turns,
// the feedback text and a recipe's item.

namespace progress {

// The open page's item buttons, in order, as many as it has up to `most`.
std::vector<platform::DisplayItem*> pageItems(platform::DisplayItem& screen, int most);
// The place (from 0) of an item button on its page, or -1 for another item.
int itemPosition(const platform::DisplayItem& item, int most);
// Previous is shown past page 1, next before the last page.
void showPageTurns(platform::DisplayItem& screen, int page, int pages);
// A page turn clears the feedback text, unless it still welcomes the player.
void clearFeedbackOnTurn(platform::DisplayItem& screen);
// A recipe's item, shown with its picture (state `row` + 1), its name upper-cased, its
// sale price and the ingredients it requires, in the owned or the for-sale state
// with the padlock hidden. The price text is the caller's: cash or coins.
void showRecipeItem(platform::DisplayItem& item, const core::ShopRecipe& recipe, int row,
                    bool owned, const core::IngredientTable& ingredients);
// A recipe's sale price as its item shows it: "COSTS: $8.50".
std::string recipeValueText(const core::Recipe& recipe);

}  // namespace progress
