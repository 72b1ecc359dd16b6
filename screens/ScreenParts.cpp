/*
 * Makes the numbered names by which screens find their items, captions rows of such buttons and
 * does the arithmetic of page turning. Nothing is remembered between calls: the caller keeps the
 * page and the page count, gets the new page from turnedPage and passes it to showPageButtons.
 */
#include "screens/ScreenParts.h"

#include <algorithm>
#include <string>

namespace screens {

std::string numberedName(std::string_view prefix, int number) {
    // At least two digits, as "%02d" writes them; a day looks up hundreds of these.
    std::string name(prefix);
    // 7 becomes "07", while 12 and 123 are written as they are.
    if (number >= 0 && number < 10) name += '0';
    name += std::to_string(number);
    return name;
}

ButtonRow captionButtons(platform::DisplayItem& parent, const std::vector<std::string>& captions,
                         std::string_view prefix) {
    ButtonRow row;
    for (const std::string& caption : captions) {
        platform::DisplayItem& button =
            parent.get(numberedName(prefix, static_cast<int>(row.items.size()) + 1));
        button.get("caption").setText(caption);
        row.items.push_back(&button);
        row.captions.push_back(caption);
    }
    return row;
}

int turnedPage(const platform::TouchEvent& event, int p, int pt) {
    const bool forward = event.currentTarget->name() == "nextBtn";
    // Turning on from page 3 of 3 gives 4, which is cut back to 3. The upper bound is kept at 1 or
    // more because clamp requires it not to lie below the lower one.
    return std::clamp(p + (forward ? 1 : -1), 1, std::max(pt, 1));
}

void showPageButtons(platform::DisplayItem& screen, int p, int pt) {
    screen.get("prevBtn").setVisible(p > 1);
    screen.get("nextBtn").setVisible(p < pt);
    screen.get("pageBox").setText("PAGE " + std::to_string(p) + " OF " + std::to_string(pt));
}

}  // namespace screens
