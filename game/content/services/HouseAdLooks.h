#pragma once
// The looks of the game's own ads, each a prefab with a canvas of its own over everything:
//   - the interstitial: a full-screen card for a mode or a location of the game other than the
//     one chosen now (a new one each time), its picture, name and one line about it, and the
//     close cross in the top right corner after 3 s (a count to it until then);
//   - the rewarded video: a card with a motorbike riding a road to its finish flag in 5 s, the
//     seconds left in big figures and a bar filling under them, and a skip button (skipping
//     gives no continue);
//   - the banner: a strip, 640 by 80, for the bottom of the pause menu.
// Touch, the mouse, the keys and a pad work the cards' buttons.

#include "engine/core/Prefab.h"

namespace game::content {

inline constexpr const char* kHouseInterstitialName = "HouseInterstitial";
inline constexpr const char* kHouseRewardedVideoName = "HouseRewardedVideo";
inline constexpr const char* kHouseBannerName = "HouseBanner";
/// The cards' buttons, as scripts press them.
inline constexpr const char* kHouseAdCloseButtonName = "HouseAdCloseBtn";
inline constexpr const char* kHouseAdSkipButtonName = "HouseAdSkipBtn";

engine::Prefab HouseInterstitialPrefab();
engine::Prefab HouseRewardedVideoPrefab();
/// Built under the mobile ads' object, whose canvas it draws on.
engine::Prefab HouseBannerPrefab();

}  // namespace game::content
