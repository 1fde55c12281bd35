#pragma once
// The in-game HUD, "GUI_CONTROLLER", laid out for a phone held in landscape (720 virtual
// pixels high, any width): pause at the top left; the score's widgets (the score at the top
// centre with the distance under it and the multiplier badge beside it, the speed big at the
// top right with its unit: BuildScoreHud); the drift-danger warning under the score; brake
// at the bottom left, throttle at the bottom right, the horn beside the brake and the
// wheelie button beside the throttle, low, so that neither the mirrors nor the lanes ahead
// are covered on any screen from 4:3 to 19.5:9; over everything the crash's cracked-glass
// images, hidden. Every control is a large round target for a thumb, and a mouse click or a
// held mouse button works the same.

namespace engine {
class GameObject;
}

namespace game {
class GameUIController;
}

namespace game::content {

/// Object names of the HUD, as scripts press them.
inline constexpr const char* kThrottleButtonName = "AccelBtn";
inline constexpr const char* kBrakeButtonName = "DeccBtn";
inline constexpr const char* kHornButtonName = "SignalBeepBtn";
inline constexpr const char* kWheelieButtonName = "RearUpBtn";
inline constexpr const char* kPauseButtonName = "PauseBtn";

struct GameHud {
    engine::GameObject* root = nullptr;       ///< "GUI_CONTROLLER"
    GameUIController* controller = nullptr;   ///< on the root
    engine::GameObject* rearUpBtn = nullptr;  ///< the wheelie button, hidden on the Harley
};

/// Builds the HUD in the scene being built, with its icons in the sprite atlas.
GameHud BuildGameHud();

}  // namespace game::content
