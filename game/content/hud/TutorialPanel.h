#pragma once
// The tutorial panel over the HUD in the first rides (GameTutorialsController): a card in
// the middle of the screen naming each control as the player has it bound (the tilt, throttle,
// brake and its drift, horn, wheelie; the on-screen buttons too), with "GOT IT" and "DON'T SHOW
// AGAIN" (which ticks its box first). The ride goes on around it and its pedals stay in reach;
// the keys and a pad move between the two buttons, Return, Space or A presses "GOT IT". Also
// the HUD's start button, which the start sequence (StartSavannaStage) presses by itself once
// the tutorial is out of the way: it has no look of its own.

#include <string>

namespace engine {
class Transform;
}

namespace game::content {

inline constexpr const char* kIgnoreButtonName = "IgnoreBtn";
inline constexpr const char* kDontShowButtonName = "DontShowBtn";
inline constexpr const char* kStartButtonName = "StartGameBtn";

/// The panel "TutorialPanel" (object_name::TutorialPanel).
void BuildTutorialPanel(engine::Transform& hudRoot);
void BuildStartButton(engine::Transform& hudRoot);

/// The keys and pad buttons bound to each ride control, as the panel lists them.
std::string SteeringKeysText();
std::string ThrottleKeysText();
std::string BrakeKeysText();
std::string HornKeysText();
std::string WheelieKeysText();

}  // namespace game::content
