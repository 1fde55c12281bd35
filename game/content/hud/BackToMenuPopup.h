#pragma once
// The question the HUD's house button asks, over the whole ride, hidden until asked: "BACK TO
// THE MAIN MENU?" with yes and no side by side. The focus starts on no, so a stray press of
// Return or A keeps the ride.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

inline constexpr const char* kBackToMenuPopupName = "GoToMainMenuPopup";
inline constexpr const char* kPopupYesButtonName = "BackToMainMenuPopupYesBtn";
inline constexpr const char* kPopupNoButtonName = "BackToMainMenuPopupNoBtn";

/// The popup under hudRoot (the HUD's object), hidden.
engine::GameObject* BuildBackToMenuPopup(engine::Transform& hudRoot);

}  // namespace game::content
