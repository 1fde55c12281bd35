#pragma once
// The main menu over its showroom: "MainMenuController" with the controller and its click
// sound, the menu music on "AudioSource", and the widget tree with the six pages, the money,
// the rate prompt, the preloader (with a focus of its own, so the keys do nothing while the
// ride loads) and the cracked-glass corners the page's intro brings. Each motorbike's
// showcase model goes on the stand when first shown.

namespace engine {
class Transform;
}

namespace game {
class MainMenuUIController;
}

namespace game::content {

inline constexpr const char* kMainMenuUiName = "MainMenuUI";

/// Builds the menu in the scene being built, its models on stand.
MainMenuUIController* BuildMainMenu(engine::Transform& stand);

}  // namespace game::content
