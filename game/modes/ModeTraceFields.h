#pragma once

namespace game {

/// Offers the modes to `--trace`: "PlayerControls" gains pursuitActive; "GameUIController"
/// gains tutorial ("shown", "closing" or "hidden"); in the time trial "TimeTrialController"
/// with timeToNextCheckpoint (the clock, s), nextCheckpoint (1 to 4, 5 the finish, 6 past
/// it), result ("WINNER" or "Time is up" once it has ended so, else null), allowCountTime and
/// elapsed (s since the start), and "TimeTrialSplits" with hasBestRun, lastSplit (s, negative
/// ahead; null before the first) and ghostShown. Call once at start-up.
void RegisterModeTraceFields();

}  // namespace game
