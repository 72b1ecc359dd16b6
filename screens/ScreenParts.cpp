#include "screens/ScreenParts.h"

#include <algorithm>
#include <cstdio>

namespace screens {

std::string numberedName(std::string_view prefix, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return std::string(prefix) + digits;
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
    return std::clamp(p + (forward ? 1 : -1), 1, std::max(pt, 1));
}

void showPageButtons(platform::DisplayItem& screen, int p, int pt) {
    screen.get("prevBtn").setVisible(p > 1);
    screen.get("nextBtn").setVisible(p < pt);
    screen.get("pageBox").setText("PAGE " + std::to_string(p) + " OF " + std::to_string(pt));
}

}  // namespace screens
