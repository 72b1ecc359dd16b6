#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/DisplayItem.h"

// What many screens share: numbered item names and rows of captioned buttons.

namespace screens {

// A prefix and a number of at least two digits: "btn01" ... "btn10".
std::string numberedName(std::string_view prefix, int number);

// A screen's captioned buttons and their captions, in order.
struct ButtonRow {
    std::vector<platform::DisplayItem*> items;
    std::vector<std::string> captions;
};

// Captions the buttons <prefix>01, <prefix>02 ... under `parent` in order (each
// button's text child "caption") and returns them with their captions.
ButtonRow captionButtons(platform::DisplayItem& parent, const std::vector<std::string>& captions,
                         std::string_view prefix = "btn");

}  // namespace screens
