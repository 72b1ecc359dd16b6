#include "screens/ScreenParts.h"

#include <string>

namespace screens {

std::string numberedName(std::string_view prefix, int number) {
    // At least two digits, as "%02d" writes them; a day looks up hundreds of these.
    std::string name(prefix);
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

}  // namespace screens
