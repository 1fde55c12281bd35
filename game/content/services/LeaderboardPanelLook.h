#pragma once
// The leaderboard panel's look: a card over the whole screen (the screen beneath takes no
// touch while it is open) with a trophy and "LEADERBOARD", the mode's name, the mode tabs, the
// column heads and ten rows, and a close button at its foot. Laid out for 720 virtual pixels
// high and at least 960 wide; its own canvas draws over the game's screens.

#include "engine/core/Prefab.h"

namespace game::content {

inline constexpr const char* kLeaderboardPanelName = "LeaderboardPanel";
inline constexpr const char* kLeaderboardCloseButtonName = "LeaderboardCloseBtn";
/// The tabs, by mode index, as scripts press them.
inline constexpr const char* kLeaderboardTabNames[4] = {
    "LeaderboardTabOneWay", "LeaderboardTabTwoWays", "LeaderboardTabPolicePursuit",
    "LeaderboardTabTimeTrial"};

engine::Prefab LeaderboardPanelPrefab();

}  // namespace game::content
