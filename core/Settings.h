#pragma once

// Settings of the game that are compiled in.
namespace core::settings {

// The game's page on a social network, opened from the main menu.
inline constexpr const char* kSocialPageAddress = "https://www.facebook.com/CrustRush2";

// The name of the saved game's store.
inline constexpr const char* kStoreName = "CrustRush2";

// How long the opening sequence plays before the main menu, in ms.
inline constexpr long long kOpeningSequenceMs = 1800;

// The advertising service's unit identifiers: the banner shown outside play, and the
// interstitial shown after every few finished days.
inline constexpr const char* kBannerUnitId = "crust-rush-2/banner-top";
inline constexpr const char* kInterstitialUnitId = "crust-rush-2/interstitial-day-end";

}  // namespace core::settings
