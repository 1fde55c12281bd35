#include "game/content/hud/PreloaderPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/content/hud/HudSprites.h"
#include "game/menu/AsyncLevelLoader.h"
#include "game/menu/LoaderRotation.h"

namespace game::content {

engine::GameObject* BuildPreloaderPanel(engine::Transform& parent) {
    engine::GameObject* panel = engine::GameObject::Create(kPreloaderPanelName, &parent);
    auto* backdrop = panel->AddComponent<engine::ui::Sprite>();
    backdrop->anchor = engine::ui::Anchor::Stretch;
    backdrop->color = {0.05f, 0.06f, 0.09f, 0.94f};
    panel->AddComponent<AsyncLevelLoader>();

    engine::GameObject* wheel = engine::GameObject::Create("LoaderIcon", &panel->transform());
    auto* icon = wheel->AddComponent<engine::ui::Sprite>();
    icon->spriteName = kLoaderIcon;
    icon->size = {120.0f, 120.0f};
    icon->position = {0.0f, -30.0f};
    icon->color = {1.0f, 0.7f, 0.15f, 1.0f};
    icon->raycastTarget = false;
    wheel->AddComponent<LoaderRotation>();

    auto* title = engine::GameObject::Create("LoadingLabel", &panel->transform())
                      ->AddComponent<engine::ui::Label>();
    title->text = "LOADING";
    title->fontSize = 40.0f;
    title->bold = true;
    title->position = {0.0f, 70.0f};

    panel->SetActive(false);
    return panel;
}

}  // namespace game::content
