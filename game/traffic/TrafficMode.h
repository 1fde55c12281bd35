#pragma once
// The mode index every traffic component keeps: 0 one-way, 1 two-way, 2 police pursuit,
// 3 time trial, read once from the selected mode in the settings store.

namespace game {

inline constexpr int kOneWayModeIndex = 0;
inline constexpr int kTwoWayModeIndex = 1;
inline constexpr int kPolicePursuitModeIndex = 2;
inline constexpr int kTimeTrialModeIndex = 3;

/// The index of the mode now selected in "CurGamenMode"; 0 for a missing or unknown name.
int CurrentTrafficMode();

}  // namespace game
