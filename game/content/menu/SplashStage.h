#pragma once
// The splash's scene: a country road at sunset seen from its verge, trees and hills behind,
// the game's name over it; and the passing motorbike, hidden until the splash sends it across
// the screen from left to right with its engine heard coming, passing and going.

namespace engine {
class GameObject;
}

namespace game::content {

/// Builds the stage in the scene being built; returns the motorbike (hidden).
engine::GameObject* BuildSplashStage();

/// Seconds the motorbike takes from one side of the stage to the other.
inline constexpr float kSplashRideSeconds = 3.4f;

}  // namespace game::content
