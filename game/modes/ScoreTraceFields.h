#pragma once

namespace game {

/// Offers the ride's score to `--trace` under "PlayerScoreUGUI": CurrentPlayerScore,
/// multiplier_k, Distance and oppositeDirectionTime. Call once at start-up.
void RegisterScoreTraceFields();

}  // namespace game
