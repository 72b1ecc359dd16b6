#pragma once

// Settings of the game that are compiled in.
namespace core::settings {

// The game's page on a social network, opened from the main menu.
inline constexpr const char* kSocialPageAddress = "https://www.facebook.com/CrustRush2";

// The name of the saved game's store.
inline constexpr const char* kStoreName = "CrustRush2";

// How long the opening sequence plays before the main menu, in ms.
inline constexpr long long kOpeningSequenceMs = 1800;

}  // namespace core::settings
