#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/DisplayItem.h"

// What many screens share: numbered item names, rows of captioned buttons and
// page turning.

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

// The page that a touch on a screen's "nextBtn" or "prevBtn" turns to from page p
// of pt, never beyond the first or the last.
int turnedPage(const platform::TouchEvent& event, int p, int pt);

// Page p of pt on a screen's page buttons and its "pageBox" text: no way back from
// the first page, none on from the last.
void showPageButtons(platform::DisplayItem& screen, int p, int pt);

}  // namespace screens
