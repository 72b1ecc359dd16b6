#pragma once

#include <span>

#include "platform/KeyValueStore.h"

namespace core {

// What the notice that progress is not being saved says, for each problem a save meets.
struct SaveNoticeText {
    platform::KeyValueStore::Problem problem;
    const char* text;
};
std::span<const SaveNoticeText> saveNoticeTexts();

}  // namespace core
