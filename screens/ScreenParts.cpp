#include "screens/ScreenParts.h"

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

}  // namespace screens
