#include "game/content/hud/GameScreens.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/BackToMenuPopup.h"
#include "game/content/hud/GameHud.h"
#include "game/content/hud/GameOverScreen.h"
#include "game/content/hud/PauseMenu.h"
#include "game/content/hud/PreloaderPanel.h"
#include "game/content/hud/ScreenParts.h"
#include "game/content/hud/ScreenSprites.h"
#include "game/core/GameNames.h"
#include "game/hud/GameUIBtnsScript.h"
#include "game/hud/GameUIController.h"
#include "game/modes/GUIManagerUGUI.h"
#include "game/modes/GameOverMenu.h"

namespace game::content {
namespace {

using engine::ui::Anchor;

constexpr float kBesidePause = 20.0f;  ///< between the pause button and the house button

/// The pause button and, to its right, the same size, the house button, in one group.
engine::GameObject* BuildPauseGroup(engine::Transform& hudRoot) {
    auto* group = AddWidget<engine::ui::Panel>(kPauseButtonGroupName, hudRoot, Anchor::Stretch,
                                               {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::GameObject& pause = hudRoot.Find(kPauseButtonName)->gameObject();
    pause.transform().SetParent(&group->transform(), false);
    BindToHud(*pause.GetComponent<engine::ui::Button>(), &GameUIBtnsScript::PauseBtn);

    const auto& pausePlate = *pause.GetComponent<engine::ui::Sprite>();
    engine::ui::Sprite* plate =
        AddSprite(kBackToMenuButtonName, group->transform(), pausePlate.anchor,
                  pausePlate.position + glm::vec2(pausePlate.size.x + kBesidePause, 0.0f),
                  pausePlate.size, "circle", pausePlate.color);
    engine::GameObject& home = plate->gameObject();
    auto* button = home.AddComponent<engine::ui::Button>();
    home.AddComponent<engine::ui::ButtonScale>();
    AddSprite("Icon", home.transform(), Anchor::Center, {0.0f, 0.0f}, pausePlate.size * 0.55f,
              kHomeIcon, kTextColor)
        ->raycastTarget = false;
    BindToHud(*button, &GameUIBtnsScript::ShowBackToMainMenuPopupBtn);
    return &group->gameObject();
}

}  // namespace

void AttachGameScreens(const GameHud& hud) {
    engine::ui::SpriteAtlas& atlas = engine::ui::SpriteAtlas::Current();
    AddScreenSprites(atlas);
    engine::Transform& root = hud.root->transform();
    GameUIController& controller = *hud.controller;
    // Everything of the ride's HUD so far goes behind the results.
    std::vector<engine::GameObject*> rideHud;
    for (engine::Transform* child : root.children()) rideHud.push_back(&child->gameObject());

    controller.guiManager = engine::GameObject::Create(std::string(object_name::GuiManager))
                                ->AddComponent<GUIManagerUGUI>();
    controller.botRightAnchor = BuildPauseGroup(root);
    controller.pauseMenu = BuildPauseMenu(root);
    controller.goToMainMenuPopup_GO = BuildBackToMenuPopup(root);
    GameOverMenu* gameOver = BuildGameOverScreen(root, controller, std::move(rideHud));
    controller.gameOverMenu = &gameOver->gameObject();
    controller.gameOverMenuController = gameOver;
    controller.preloaderPanel = BuildPreloaderPanel(root);
    // While the next ride loads, no key reaches the screens beneath.
    controller.preloaderPanel->AddComponent<engine::ui::FocusScope>();
    // The icons and every plate made above.
    atlas.Build();
}

}  // namespace game::content
