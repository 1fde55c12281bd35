#pragma once

namespace game {

/// Offers the screens around the ride to `--trace`: "GameUIController" with screenState
/// ("riding", "paused", "popup", "game over pending", "game over", "loading");
/// "GUIManagerUGUI" with isDeadModeStarted, "TotalMoney" and the five ride keys as the store
/// holds them ("CurScore", "Distance", "OppositeDirTime", "CloseOvertakes",
/// "PolicePursuitTime"); and, while the game-over screen shows, "GameOverMenu" with
/// totalMoney, distanceMoney, oppositeDirectionTimeMoney, closeOvertakesMoney,
/// policePursuitTimeMoney, countedMoney (what the money label shows), allowCountMoney,
/// isEarnedMoneySaved and isRideContinued. Call once at start-up.
void RegisterGameScreenTraceFields();

}  // namespace game
