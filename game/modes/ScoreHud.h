#pragma once
// The HUD widgets the score writes, laid out for a landscape phone: the speed big at the
// top right with its unit, the score at the top centre with the distance and its unit under
// it and the multiplier badge beside it, and the centre panel the close-overtake bonuses
// rise from. The readouts are white with a dark outline, so they read on any sky.

#include <string>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GameUIController;

/// Makes the widgets under canvas (a widget tree's root, or a full-screen panel under one)
/// and sets them in hud. speedUnit is the text beside the speed ("km/h" or "mph"),
/// distanceUnit the one beside the distance ("km" or "mi").
void BuildScoreHud(GameUIController& hud, engine::Transform& canvas,
                   const std::string& speedUnit = "km/h", const std::string& distanceUnit = "km");

}  // namespace game
