#pragma once

#include <string>

// What the shops' feedback line says, spelt out here as the player reads it, so that
// a changed message fails the tests of both shops.
namespace testing_support::shop_messages {

inline const std::string kWelcome = "Welcome. Tap a button to purchase an item.";
inline const std::string kThanks = "Thank you!";
inline const std::string kNoCash = "Sorry, you do not have enough game cash to purchase this item.";
inline const std::string kNoCoins =
    "Sorry, you do not have enough game coins to purchase this item.";
inline const std::string kLocked = "Sorry, this item is locked until you meet the requirements.";
inline const std::string kOwned = "You already own this item.";
inline const std::string kMaxed = "You cannot purchase any more of this item.";

}  // namespace testing_support::shop_messages
